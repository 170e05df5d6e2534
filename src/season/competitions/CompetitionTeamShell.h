#pragma once

#include "core/model/ClubEnums.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct Player;

/// A member of a team, with what he has done within one competition.
struct CachedPlayer {
    QString PlayerId;
    std::int64_t Uid = 0;
    std::uint8_t Goals = 0;
    std::uint8_t Assists = 0;

    // Stored, but never counted: the cards and injuries of the user's players go to the squad.
    std::uint8_t YellowCards = 0;
    std::uint8_t RedCards = 0;
    std::uint8_t Injuries = 0;
};

/// One team inside one competition. The user's is the one whose `TeamUniqueId` is the device id.
struct CompetitionTeamShell {
    QString TeamUniqueId;
    QString TeamId; ///< The club or the nation.
    int Overall = 0;
    ::FormationType FormationType{};
    ::TacticType TacticType{};
    QString HeadCoach;
    std::vector<CachedPlayer> CachedPlayers;

    bool IsPlayer() const;
    const CachedPlayer* GetPlayer(std::int64_t uid) const;
    std::vector<QString> GetPlayersIdList() const;
    std::vector<std::int64_t> GetPlayersUidList() const;

    /// The user's starters themselves, or copies of a computer team's database records under their cached uids.
    std::vector<std::shared_ptr<Player>> GetPlayersData() const;

    /// Both credit the user's squad too, and ignore a uid that is not cached.
    void Goal(std::int64_t uid);
    void Assist(std::int64_t uid);

    // Each pick is null when the team has nobody to pick.
    const CachedPlayer* GetRandomPlayer() const;
    const CachedPlayer* GetRandomScorer() const;
    const CachedPlayer* GetRandomAssist(std::int64_t exceptionPlayer) const;
    const CachedPlayer* GetRandomInjury() const;

    /// Draws from all the cached players, the user's bench included.
    const CachedPlayer* GetRandomPlayerWithException(std::int64_t exceptionUid) const;
};

using TeamShells = std::vector<std::shared_ptr<CompetitionTeamShell>>;
