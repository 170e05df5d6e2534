/*
 * Runs a tournament through its groups and its bracket on one flat list of fixtures. Both
 * constructors check the format and draw the groups from the seed; a new tournament then adds its
 * group fixtures. Once these have ended, TryAdvance ranks the groups and adds the first round of
 * ties, and later rounds go through the base class and StartNextRound. `_knockoutMatchStartIndex`
 * tells the two phases apart and anchors every position in the bracket, so fixtures may only be
 * added at the end of `Matches`.
 */
#include "season/competitions/TournamentCompetition.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/SeededRandom.h"
#include "engine/reflect/EnumParser.h"
#include "season/calendar/SeasonDates.h"
#include "season/competitions/KnockoutHelper.h"

#include <numeric>

namespace {

// An index into a table, which counts from zero.
constexpr int ThirdPlace = 2;

using Pairings = std::vector<std::pair<int, int>>;

/// The rounds in which each of a group's entries meets every other once.
std::vector<Pairings> RoundRobin(int teamCount)
{
    std::vector<int> circle(teamCount + teamCount % 2); // The entry beyond an odd group is a rest.
    std::iota(circle.begin(), circle.end(), 0);
    // Needs at least two entries, or the size less one would wrap round. CheckTournamentFormat has
    // refused smaller groups before this is called.
    std::vector<Pairings> rounds(circle.size() - 1);
    for (Pairings& round : rounds) {
        for (int left = 0, right = Count(circle) - 1; left < right; ++left, --right) {
            if (circle[left] < teamCount && circle[right] < teamCount)
                round.emplace_back(circle[left], circle[right]);
        }
        // Entry 0 stays and the last one moves in behind it. Four entries give 0-3 and 1-2, then
        // 0-2 and 3-1, then 0-1 and 2-3.
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
    }
    return rounds;
}

int FreshSeed()
{
    return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

TournamentCompetition::TournamentCompetition(TeamShells teams, GroupStageConfig groupConfig,
                                             KnockoutStageConfig knockoutConfig, DateTime groupStartTime,
                                             ::TournamentType tournamentType, int leagueTeamCount,
                                             std::optional<int> randomSeed)
    : TournamentCompetition(std::move(teams), groupConfig, knockoutConfig, {}, tournamentType,
                            randomSeed.value_or(FreshSeed()), 0, NoBracket)
{
    // The groups must be drawn by now, since the fixtures are made from places in `_groups`; the
    // constructor delegated to has done that.
    GenerateGroupMatches(groupStartTime, leagueTeamCount);
}

TournamentCompetition::TournamentCompetition(TeamShells teams, GroupStageConfig groupConfig,
                                             KnockoutStageConfig knockoutConfig, Fixtures matches,
                                             ::TournamentType tournamentType, int groupDrawSeed,
                                             int currentKnockoutRound, int knockoutMatchStartIndex)
    : BracketCompetition(CompetitionType::Tournament, std::move(teams), std::move(matches)),
      TournamentType(tournamentType),
      GroupConfig(groupConfig),
      KnockoutConfig(knockoutConfig),
      _groupDrawSeed(groupDrawSeed),
      _currentKnockoutRound(currentKnockoutRound),
      _knockoutMatchStartIndex(knockoutMatchStartIndex)
{
    // The check has to come first: DrawGroups divides by the group size and relies on the teams
    // filling the groups exactly.
    CheckTournamentFormat(Count(Teams), GroupConfig, KnockoutConfig);
    DrawGroups();
}

std::vector<GroupStandingEntry> TournamentCompetition::GetGroupStandings(int groupIndex) const
{
    const auto isOfGroup = [&](const auto& match) {
        // The stage is compared too, so that a tie of the bracket cannot count towards a group's
        // table.
        return match->Stage == GroupStage && match->GroupIndex == groupIndex;
    };
    return Standings::Table(_groups.at(groupIndex), Filter(Matches, isOfGroup));
}

int TournamentCompetition::GetRoundStartIndex(int round) const
{
    if (!IsKnockoutStage())
        return NoBracket;
    // Adds up the rounds before this one. A bracket of 16 that starts at 48 has its rounds at 48,
    // 56, 60 and 62.
    int start = _knockoutMatchStartIndex;
    for (int earlier = 0; earlier < round; ++earlier)
        start += GetKnockoutRoundMatchCount(earlier);
    return start;
}

int TournamentCompetition::GetKnockoutRoundMatchCount(int round) const
{
    // The range check keeps the shift valid, and the 0 for a round beyond the final is what ends
    // the loop in GetKnockoutRoundForMatch. A bracket of 16 has 8, 4, 2 and 1 ties.
    const bool isRound = round >= 0 && round < KnockoutHelper::GetRoundCount(GetBracketSize());
    return isRound ? GetBracketSize() >> (round + 1) : 0;
}

int TournamentCompetition::GetKnockoutRoundForMatch(int matchIndex) const
{
    if (!IsKnockoutStage() || matchIndex < _knockoutMatchStartIndex)
        return -1;
    for (int round = 0; GetKnockoutRoundMatchCount(round) > 0; ++round) {
        // A round ends where the next begins. With rounds at 48, 56 and 60, position 57 is not
        // below 56 but is below 60, so it belongs to round 1.
        if (matchIndex < GetRoundStartIndex(round + 1))
            return round;
    }
    return -1;
}

Fixtures TournamentCompetition::GetRoundMatches(int round) const
{
    if (!IsKnockoutStage())
        return {};
    // Both ends are held within `Matches`, so a round that has not been made yet comes back empty.
    const int start = std::min(GetRoundStartIndex(round), Count(Matches));
    const int end = std::min(start + GetKnockoutRoundMatchCount(round), Count(Matches));
    return {Matches.begin() + start, Matches.begin() + end};
}

QString TournamentCompetition::SubType() const
{
    return EnumName(TournamentType);
}

bool TournamentCompetition::TryAdvance(int leagueTeamCount)
{
    // The groups are advanced here just once: StartBracket sets the start index, and from then on
    // the base class takes over. True means that fixtures were added.
    if (IsKnockoutStage())
        return BracketCompetition::TryAdvance(leagueTeamCount);
    if (IsFinished || !HaveEnded(Matches))
        return false;
    StartBracket(KickOffAfter(Matches, leagueTeamCount));
    return true;
}

int TournamentCompetition::GetIntervalDays(int leagueTeamCount) const
{
    return SeasonDates::GetTournamentIntervalDays(KnockoutConfig.BracketSize, GroupConfig.TeamsPerGroup,
                                                  GroupConfig.HomeAndAway, KnockoutConfig.TwoLegged, 0,
                                                  leagueTeamCount);
}

void TournamentCompetition::DrawGroups()
{
    struct Lot {
        int key;
        std::shared_ptr<CompetitionTeamShell> team;
    };
    SeededRandom random(_groupDrawSeed);
    // Each team draws a key in the order of `Teams`, and sorting by key shuffles them. The draw
    // itself is not kept but repeated from the seed, so a change to the team order or to the
    // number of keys drawn would put teams of a stored tournament into groups that its fixtures do
    // not match.
    const auto lots = SortedBy(Map(Teams, [&](const auto& team) { return Lot{random.Next(), team}; }), &Lot::key);
    _groups.resize(GroupConfig.NumberOfGroups);
    // The shuffled list is dealt out in blocks: in groups of four, lots 0 to 3 go to group 0 and
    // lot 5 to 5 / 4 = 1.
    for (int index = 0; index < Count(lots); ++index)
        _groups[index / GroupConfig.TeamsPerGroup].push_back(lots[index].team);
}

void TournamentCompetition::GenerateGroupMatches(DateTime startTime, int leagueTeamCount)
{
    const std::vector<Pairings> rounds = RoundRobin(GroupConfig.TeamsPerGroup);
    const int matchdays = Count(rounds) * (GroupConfig.HomeAndAway ? 2 : 1);
    for (int matchday = 0; matchday < matchdays; ++matchday) {
        const DateTime kickOff = startTime + TimeSpan::Days(matchday * GetIntervalDays(leagueTeamCount));
        for (int group = 0; group < Count(_groups); ++group) {
            // Home and away are copies, so the swap leaves `rounds` as it was. Groups of four have
            // 3 rounds; on matchday 4 of a double round, round 4 % 3 = 1 is played again with the
            // grounds exchanged.
            for (auto [home, away] : rounds[matchday % rounds.size()]) {
                if (matchday >= Count(rounds))
                    std::swap(home, away);
                AddMatch(Count(Matches), *_groups[group][home], *_groups[group][away], kickOff, GroupStage, group);
            }
        }
    }
}

/// Each group's qualifiers, group by group, and then as many of the best thirds as fill the bracket.
TeamShells TournamentCompetition::GetQualifiedTeams() const
{
    std::vector<GroupStandingEntry> qualified;
    std::vector<GroupStandingEntry> thirds;
    for (int group = 0; group < Count(_groups); ++group) {
        const std::vector<GroupStandingEntry> table = GetGroupStandings(group);
        // The format check keeps the qualifiers within the size of a group, so the range stays
        // inside the table.
        qualified.insert(qualified.end(), table.begin(), table.begin() + GroupConfig.QualifiersPerGroup);
        if (HasIndex(table, ThirdPlace))
            thirds.push_back(table[ThirdPlace]);
    }
    thirds = Standings::Ranked(std::move(thirds));
    // Six groups with two qualifiers each give 12 teams, so a bracket of 16 takes the 4 best
    // thirds. The format check ensures that this number is neither negative nor more than there
    // are groups.
    qualified.insert(qualified.end(), thirds.begin(), thirds.begin() + (GetBracketSize() - Count(qualified)));
    return Map(qualified, &GroupStandingEntry::Team);
}

void TournamentCompetition::StartBracket(DateTime kickOff)
{
    const TeamShells qualified = GetQualifiedTeams();
    _currentKnockoutRound = 0;
    // Must be read before the first tie is added, as it is the position which that tie will take.
    _knockoutMatchStartIndex = Count(Matches);
    // Pairs from both ends of the list: with eight groups of two qualifiers, the first group's
    // winner meets the last group's runner-up.
    for (int home = 0, away = Count(qualified) - 1; home < away; ++home, --away)
        AddMatch(Count(Matches), *qualified[home], *qualified[away], kickOff, BracketStage);
}

void TournamentCompetition::StartNextRound(const TeamShells& winners, DateTime kickOff)
{
    ++_currentKnockoutRound;
    // Neighbours meet, 0 with 1 and 2 with 3, so n winners add the n / 2 ties that
    // GetRoundStartIndex reckons with.
    for (int home = 0; home + 1 < Count(winners); home += 2)
        AddMatch(Count(Matches), *winners[home], *winners[home + 1], kickOff, BracketStage);
}
