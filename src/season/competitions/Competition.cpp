/*
 * Implements what the kinds of competition have in common: looking up teams, ranking scorers and
 * assist providers, adding fixtures and changing a team's id. Fixtures refer to teams by
 * TeamUniqueId and not by pointer, so the ids in Teams and Matches must stay in step. The user's
 * own team is found through the device id.
 */
#include "season/competitions/Competition.h"

#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "engine/reflect/EnumParser.h"

#include <QUuid>

namespace {

// Serves both tables: `counter` picks the tally to read, `total` the field to sort by. Row is
// filled by position, so it must declare player id, total, team id and uid in that order.
template <class Row>
std::vector<Row> Leaders(const TeamShells& teams, std::uint8_t CachedPlayer::* counter, int Row::* total)
{
    std::vector<Row> rows;
    for (const auto& team : teams) {
        for (const CachedPlayer& player : team->CachedPlayers) {
            if (player.*counter > 0)
                rows.push_back({player.PlayerId, player.*counter, team->TeamUniqueId, player.Uid});
        }
    }
    // The minus puts the highest total first: 5, 3 and 1 sort as -5, -3 and -1.
    return SortedBy(std::move(rows), [&](const Row& row) { return -(row.*total); });
}

} // namespace

Competition::Competition(CompetitionType type, TeamShells teams, Fixtures matches)
    : Id(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      Type(type),
      Teams(std::move(teams)),
      Matches(std::move(matches))
{
}

TeamStats Competition::GetTeamStats(const QString& teamUniqueId) const
{
    return Standings::Totals(teamUniqueId, Matches);
}

std::shared_ptr<CompetitionTeamShell> Competition::GetTeam(const QString& teamUniqueId) const
{
    const auto* team = FindBy(Teams, &CompetitionTeamShell::TeamUniqueId, teamUniqueId);
    return team ? *team : nullptr;
}

std::shared_ptr<CompetitionTeamShell> Competition::GetUserTeamShell() const
{
    return GetTeam(Utilities::DeviceId());
}

int Competition::GetUserPosition() const
{
    return GetTeamPosition(Utilities::DeviceId());
}

std::vector<GoalScorer> Competition::GetTopGoalScorers() const
{
    return Leaders(Teams, &CachedPlayer::Goals, &GoalScorer::TotalGoals);
}

std::vector<AssistProvider> Competition::GetTopAssistProviders() const
{
    return Leaders(Teams, &CachedPlayer::Assists, &AssistProvider::TotalAssists);
}

bool Competition::IsFifaWorldCup() const
{
    return SubType() == EnumName(TournamentType::FIFA_WorldCup);
}

// `oldId` is a copy because a caller may pass the team's own TeamUniqueId. A reference to it would
// change with the shell, and the fixtures would then no longer match.
void Competition::ReplaceTeamUniqueId(QString oldId, const QString& newId)
{
    if (const auto team = GetTeam(oldId))
        team->TeamUniqueId = newId;
    for (const auto& match : Matches) {
        if (match->HomeId == oldId)
            match->HomeId = newId;
        if (match->AwayId == oldId)
            match->AwayId = newId;
    }
}

void Competition::AddMatch(int matchIndex, const CompetitionTeamShell& home, const CompetitionTeamShell& away,
                           DateTime kickOff, int stage, int groupIndex)
{
    Matches.push_back(std::make_shared<CompactMatchData>(
        CompactMatchData::Create(matchIndex, home.TeamUniqueId, away.TeamUniqueId, kickOff, stage, groupIndex)));
}

bool Competition::HaveEnded(const Fixtures& matches)
{
    // all_of is true for an empty list, so a round that has not been drawn must be ruled out
    // first, or it would count as ended.
    return !matches.empty() && std::ranges::all_of(matches, &CompactMatchData::IsEnded);
}
