#pragma once

#include "core/model/Player.h"
#include "core/players/DropRate.h"
#include "engine/base/Event.h"

#include <QSet>

/// Which records a draw may yield. Whatever is left unset does not narrow it.
struct PlayerQuery {
    std::optional<PlayerType> playerType;
    std::optional<PlayerPositions> pos;
    /// Whether `pos` must be the main position.
    bool forcePos = false;
    std::optional<PlayerRole> role;
    /// Accepts a `max_overall` from 3 below this to 2 above it.
    std::optional<int> overall;
    /// The club, or in a world cup the nation, whose own players are drawn first.
    QString team;
    std::vector<QString> excludedPlayerIds;
    bool isFifaWorldCup = false;
};

/// The read-only database of every card in the game, and the draws from it. `Player::CreateNew` makes an owned copy
/// of a record.
namespace PlayersHolder {

/// The record that stands in for an unknown id.
inline const QString FallbackId = "arvid_melkor_62_tarsa2025";

inline Event<> OnReciveData;

/// Rebuilds the database from the content, with the key in `GameValues`.
void Initialize();

/// Rebuilds it from these records. Without the fallback among them it raises an error and changes nothing.
void Initialize(std::vector<Player> records);

/// Deciphers and reads the folder's assets, in the order of their names.
std::vector<Player> LoadAllPlayersFromLeagues(const QString& folder, const QString& base64Key);

/// One record for each id, in load order.
const std::vector<PlayerRecord>& All();

/// The records of one main position, in load order.
const std::vector<PlayerRecord>& AtPosition(PlayerPositions pos);

bool HasId(const QString& id);

/// The fallback record for an unknown id; null only before the first load.
PlayerRecord FindById(const QString& id);

std::vector<PlayerRecord> GetTransferWindowsPlayers();

/// At most `length` different footballers. When nobody is near the overall, the weakest cards stand in.
std::vector<PlayerRecord> GetRandomPlayers(int length, const PlayerQuery& query);

/// A footballer for a computer team's slot, the team's own if possible; the fallback when nobody fits.
PlayerRecord GetRandomPlayer(PlayerPositions pos, int overall, const QString& team, bool isFifaWorldCup,
                             const QSet<QString>& excludedPlayerNames);

/// What a fuse produces, with a `chance` in percent of the next rarity; null when that rarity has no cards.
PlayerRecord GetPlayerForFuse(PlayerType inputType, int overall, int chance, const std::vector<QString>& fusedPlayers);

/// Whether `GetPlayerForFuse` could have drawn that record.
bool CanFuseYield(const Player& result, PlayerType inputType, int overall, int chance,
                  const std::vector<QString>& fusedPlayers);

/// Standard when no rate is above 0.
PlayerType RandomType(const DropRate& dropRate);

} // namespace PlayersHolder
