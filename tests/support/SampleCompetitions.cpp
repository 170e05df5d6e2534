/*
 * Builds leagues, cups and tournaments from generated teams that all have the same overall, and
 * settles their fixtures without simulating a match. Results depend only on the order of the
 * teams, so a test can work out winners and tables by hand. PlayOut repeats EndOpenMatches until
 * the competition has no further round.
 */
#include "support/SampleCompetitions.h"

#include "engine/base/Lists.h"

DateTime SampleCompetitions::Start()
{
    return DateTime::FromDate(QDate(2026, 1, 2)) + TimeSpan::Hours(18);
}

TeamShells SampleCompetitions::Teams(int count)
{
    TeamShells teams;
    for (int index = 0; index < count; ++index) {
        // Index 0 gives "A" and 25 gives "Z". Beyond that the ids go on with the characters that
        // follow Z, so they stay distinct but are no longer letters.
        const QString id(QChar('A' + index));
        teams.push_back(std::make_shared<CompetitionTeamShell>(
            CompetitionTeamShell{.TeamUniqueId = id, .TeamId = "club " + id, .Overall = 70}));
    }
    return teams;
}

std::shared_ptr<LeagueCompetition> SampleCompetitions::League(int teamCount, LeagueType type)
{
    return std::make_shared<LeagueCompetition>(Teams(teamCount), type, Start());
}

std::shared_ptr<KnockoutCompetition> SampleCompetitions::Cup(int teamCount)
{
    return std::make_shared<KnockoutCompetition>(Teams(teamCount), CupType::Iran_HazfiCup, Start());
}

std::shared_ptr<TournamentCompetition> SampleCompetitions::Tournament(GroupStageConfig groups, int bracketSize,
                                                                      int seed)
{
    // Makes exactly as many teams as the groups hold: 8 groups of 4 would take 32.
    return std::make_shared<TournamentCompetition>(Teams(groups.NumberOfGroups * groups.TeamsPerGroup), groups,
                                                   KnockoutStageConfig{bracketSize}, Start(),
                                                   TournamentType::AFC_ChallengeLeague, SeasonDates::NoLeague, seed);
}

void SampleCompetitions::End(CompactMatchData& match, int homeGoals, int awayGoals)
{
    // Goals are stored in eight bits, so they must lie between 0 and 255.
    match.HomeGoal = static_cast<std::uint8_t>(homeGoals);
    match.AwayGoal = static_cast<std::uint8_t>(awayGoals);
    match.IsEnded = true;
}

void SampleCompetitions::EndOpenMatches(Competition& competition)
{
    const auto seat = [&](const QString& id) {
        return FindBy(competition.Teams, &CompetitionTeamShell::TeamUniqueId, id);
    };
    for (const auto& match : competition.Matches) {
        const bool homeWins = seat(match->HomeId) < seat(match->AwayId);
        // The booleans become goals. In "D-C" the away side comes first in the teams, so it ends
        // 0-1.
        if (!match->IsEnded)
            End(*match, homeWins, !homeWins);
    }
}

void SampleCompetitions::PlayOut(Competition& competition)
{
    // The current round has to be ended before the competition is asked to advance, hence the test
    // at the bottom.
    do
        EndOpenMatches(competition);
    while (competition.TryAdvance(SeasonDates::NoLeague));
    competition.TryFinish();
}

QString SampleCompetitions::Pairs(const Fixtures& matches)
{
    QStringList pairs;
    for (const auto& match : matches)
        pairs.append(match->HomeId + "-" + match->AwayId);
    return pairs.join(' ');
}
