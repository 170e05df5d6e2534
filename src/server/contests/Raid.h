#pragma once

#include "events/raid/FootballRaidConfigDto.h"
#include "server/contests/Rivals.h"

struct RaidEntrant {
    std::int64_t accountId = 0;
    bool isRival = false;
    /// Only the figures are stored: names and ids are looked up for each reply.
    FootballRaidPlayersCollectionItem record;
};
BOOST_DESCRIBE_STRUCT(RaidEntrant, (), (accountId, isRival, record))

/// One group of managers who compete on the terms that held when the first of them joined.
struct Raid {
    std::int64_t id = 0;
    FootballRaidConfigDto terms;
    DateTime creatAt;
    /// When its last place was taken.
    std::optional<DateTime> startAt;
    std::vector<RaidEntrant> entrants;

    static void Prepare(Call& call);
    /// Refuses the request when the row is lost or broken.
    static Raid Load(Call& call, std::int64_t id);
    /// None, with a line in the log, when the row is lost or broken.
    static std::optional<Raid> TryLoad(Call& call, std::int64_t id);
    /// Puts the caller in the raid of that kind that is filling up, or in a new one. Rivals take the free places.
    static Raid Join(Call& call, const FootballRaidConfigDto& terms);
    void Save(Call& call) const;

    std::optional<DateTime> EndAt() const;
    FootballRaidStatusType Status(DateTime now) const;

    FootballRaidPlayersCollectionItem& RecordOf(const Account& account);
    /// Ignores the match of a participant who has reached a limit.
    void CountMatch(FootballRaidPlayersCollectionItem& record, Scoreline match) const;

    FootballRaidCollectionItem Summary(DateTime now) const;
    FootballRaidPlayersCollection Standings(Call& call) const;
    /// What the caller's place wins; null when it wins nothing.
    const RewardDto* CallersPrize(Call& call) const;

private:
    void Admit(std::int64_t accountId, bool isRival, DateTime now);
};
BOOST_DESCRIBE_STRUCT(Raid, (), (id, terms, creatAt, startAt, entrants))
