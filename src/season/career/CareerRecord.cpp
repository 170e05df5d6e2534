/*
 * Books matches and honours into the user's career, on one line for each pair of competition id
 * and type. AddMatch adds the figures of an ended fixture from the user's side, and AddHonors adds
 * the title, the awards and the unlocked tournaments of a finished competition. Apart from the
 * unlocks, neither notices what it has already counted, so each match and each finished
 * competition must be passed in once.
 */
#include "season/career/CareerRecord.h"

#include "season/competitions/TournamentUnlockRules.h"

namespace {

// The front of the list is taken as the leader, and it is his team that is compared with the user.
// An empty list has no leader.
bool Leads(const auto& leaders, const QString& userId)
{
    return !leaders.empty() && leaders.front().TeamUniqueId == userId;
}

} // namespace

CompetitionStatEntry& CareerRecord::GetOrCreateEntry(UserCareerStats& career, const QString& competitionId,
                                                     CompetitionType type)
{
    CompetitionStatEntry* line = FindIf(
        career.Entries, [&](const auto& entry) { return entry.CompetitionId == competitionId && entry.Type == type; });
    // Adding another line may move the entries, so the reference should be used up before the next
    // call.
    return line ? *line : career.Entries.emplace_back(CompetitionStatEntry{competitionId, type});
}

void CareerRecord::AddMatch(UserCareerStats& career, const Competition& competition, const CompactMatchData& fixture,
                            const QString& userId)
{
    const bool isHome = fixture.HomeId == userId;
    // Past this test the user is one of the two sides, so not being at home means being away, and
    // the choices below rely on that.
    if (!fixture.IsEnded || (!isHome && fixture.AwayId != userId))
        return;
    // For a user who is away in a 2-1, own is 1 and other is 2, which counts as a loss.
    const int own = isHome ? fixture.HomeGoal : fixture.AwayGoal;
    const int other = isHome ? fixture.AwayGoal : fixture.HomeGoal;
    CompetitionStatEntry& line = GetOrCreateEntry(career, competition.SubType(), competition.Type);
    ++line.Matches;
    ++(own > other ? line.Wins : own == other ? line.Draws : line.Losses);
    line.GoalsFor += own;
    line.GoalsAgainst += other;
    line.Assists += isHome ? fixture.HomeAssists : fixture.AwayAssists;
    line.YellowCards += isHome ? fixture.HomeYellowCards : fixture.AwayYellowCards;
    line.RedCards += isHome ? fixture.HomeRedCards : fixture.AwayRedCards;
    line.Injuries += isHome ? fixture.HomeInjuries : fixture.AwayInjuries;
}

CareerRecord::Awards CareerRecord::AddHonors(UserCareerStats& career, const Competition& competition,
                                             const QString& userId)
{
    // This has to come before the line is fetched, or a competition without the user would leave
    // an empty line in his career.
    if (!competition.IsFinished || !competition.GetTeam(userId))
        return {};
    CompetitionStatEntry& line = GetOrCreateEntry(career, competition.SubType(), competition.Type);
    if (competition.GetTeamPosition(userId) == 1)
        ++line.Titles;
    const Awards awards{Leads(competition.GetTopGoalScorers(), userId),
                        Leads(competition.GetTopAssistProviders(), userId)};
    // Each award is a yes or no, so it adds 1 or 0.
    line.TopScorerAwards += awards.topScorer;
    line.TopAssistAwards += awards.topAssist;
    for (const TournamentType tournament : TournamentUnlockRules::CheckUnlocks(competition, userId)) {
        // A tournament that is unlocked again, by another competition or in a later season, stays
        // in the list once.
        if (!Contains(career.UnlockedTournaments, tournament))
            career.UnlockedTournaments.push_back(tournament);
    }
    return awards;
}
