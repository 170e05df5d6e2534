/*
 * Keeps a team's goals and assists within one competition, and draws the players for random match
 * events. Apart from GetRandomPlayerWithException, the draws start from the players on the pitch:
 * the user's starters come from the squad, a computer team's players from the database through
 * their cached ids. Whoever is drawn is then looked up by uid in CachedPlayers, so a pick points
 * into that vector and must not be kept across changes to it.
 */
#include "season/competitions/CompetitionTeamShell.h"

#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"

namespace {

constexpr int HighestThresholdFloor = 25;
constexpr int HighestThreshold = 99;
constexpr int AssistDraws = 6;

/// A player on the pitch. Cheaper than GetPlayersData, which copies a computer team's records.
struct Candidate {
    std::int64_t uid = 0;
    const Player* record = nullptr;
};

using Candidates = std::vector<Candidate>;

// Candidates borrow the records without owning them, so they are made anew for each pick and not
// stored.
Candidates PlayingPlayers(const CompetitionTeamShell& team)
{
    if (team.IsPlayer()) {
        return Map(DataManager::data->squad.OnBoardPlayers(),
                   [](const auto& starter) { return Candidate{starter->uid, starter.get()}; });
    }
    return Map(team.CachedPlayers, [](const CachedPlayer& cached) {
        return Candidate{cached.Uid, PlayersHolder::FindById(cached.PlayerId).get()};
    });
}

/// Those whose chance reaches a freshly drawn threshold, so that a higher chance is picked more often.
Candidates Likely(const Candidates& players, int (Player::*chance)() const)
{
    // The inner draw sets a floor from 1 to 25, the outer one a threshold from that floor to 99.
    // With a floor of 10 and a threshold of 60, a chance of 70 stays and one of 40 drops out. A
    // chance of 0 never passes, as the threshold is at least 1.
    const int threshold = Utilities::Random(Utilities::Random(1, HighestThresholdFloor), HighestThreshold);
    return Filter(players, [&](const Candidate& player) { return (player.record->*chance)() >= threshold; });
}

const CachedPlayer* DrawFrom(const CompetitionTeamShell& team, const Candidates& players)
{
    // Null for an empty list, and also when the drawn uid is not among the cached players.
    return players.empty() ? nullptr : team.GetPlayer(players[Utilities::Random(0, Count(players) - 1)].uid);
}

const CachedPlayer* DrawByChance(const CompetitionTeamShell& team, int (Player::*chance)() const)
{
    const Candidates players = PlayingPlayers(team);
    const CachedPlayer* picked = DrawFrom(team, Likely(players, chance));
    // Perhaps nobody reached the threshold; the second draw takes the whole list and ignores the
    // chance.
    return picked ? picked : DrawFrom(team, players);
}

Candidates Without(Candidates players, std::int64_t uid)
{
    std::erase_if(players, [&](const Candidate& player) { return player.uid == uid; });
    return players;
}

} // namespace

bool CompetitionTeamShell::IsPlayer() const
{
    return TeamUniqueId == Utilities::DeviceId();
}

const CachedPlayer* CompetitionTeamShell::GetPlayer(std::int64_t uid) const
{
    return FindBy(CachedPlayers, &CachedPlayer::Uid, uid);
}

std::vector<QString> CompetitionTeamShell::GetPlayersIdList() const
{
    return Map(CachedPlayers, &CachedPlayer::PlayerId);
}

std::vector<std::int64_t> CompetitionTeamShell::GetPlayersUidList() const
{
    return Map(CachedPlayers, &CachedPlayer::Uid);
}

std::vector<std::shared_ptr<Player>> CompetitionTeamShell::GetPlayersData() const
{
    if (IsPlayer())
        return DataManager::data->squad.OnBoardPlayers();
    return Map(PlayingPlayers(*this), [](const Candidate& player) {
        // The same database record may serve several teams, so this team's uid is written to a
        // copy.
        auto copy = std::make_shared<Player>(*player.record);
        copy->uid = player.uid;
        return copy;
    });
}

void CompetitionTeamShell::Goal(std::int64_t uid)
{
    CachedPlayer* scorer = FindBy(CachedPlayers, &CachedPlayer::Uid, uid);
    if (!scorer)
        return;
    ++scorer->Goals;
    if (IsPlayer())
        SquadHandler::UpdatePlayerGoal(uid);
}

void CompetitionTeamShell::Assist(std::int64_t uid)
{
    CachedPlayer* provider = FindBy(CachedPlayers, &CachedPlayer::Uid, uid);
    if (!provider)
        return;
    ++provider->Assists;
    if (IsPlayer())
        SquadHandler::UpdatePlayerAssist(uid);
}

const CachedPlayer* CompetitionTeamShell::GetRandomPlayer() const
{
    return DrawFrom(*this, PlayingPlayers(*this));
}

const CachedPlayer* CompetitionTeamShell::GetRandomScorer() const
{
    return DrawByChance(*this, &Player::GoalChance);
}

const CachedPlayer* CompetitionTeamShell::GetRandomInjury() const
{
    return DrawByChance(*this, &Player::InjuryChance);
}

const CachedPlayer* CompetitionTeamShell::GetRandomAssist(std::int64_t exceptionPlayer) const
{
    const Candidates players = PlayingPlayers(*this);
    // Drawn once for all tries. If the excepted player is the only likely one, each try hits him
    // and the limit of six ends the loop; with two likely players, six such hits in a row come
    // once in 64.
    const Candidates likely = Likely(players, &Player::AssistChance);
    for (int draw = 0; draw < AssistDraws; ++draw) {
        const CachedPlayer* picked = DrawFrom(*this, likely);
        if (!picked)
            return DrawFrom(*this, Without(players, exceptionPlayer));
        if (picked->Uid != exceptionPlayer)
            return picked;
    }
    return GetRandomPlayerWithException(exceptionPlayer);
}

const CachedPlayer* CompetitionTeamShell::GetRandomPlayerWithException(std::int64_t exceptionUid) const
{
    // `record` stays null here, so this list must not be passed to Likely, which reads it.
    const Candidates everyone = Map(CachedPlayers, [](const CachedPlayer& cached) { return Candidate{cached.Uid}; });
    return DrawFrom(*this, Without(everyone, exceptionUid));
}
