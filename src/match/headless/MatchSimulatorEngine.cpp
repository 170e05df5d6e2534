/*
 * Plays out a match, or what is left of one, by random draws and writes the outcome into the match
 * record. Incidents come first, then main time, then extra time and penalties if a knockout match
 * is still level. For each kind of event a number per side is drawn, the sides are put in random
 * order, and each `HeadlessSide` handles its own. `Simulate` stores the elapsed time that the
 * later steps read, so it has to run first.
 */
#include "match/headless/MatchSimulatorEngine.h"

#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "match/headless/MatchSimulatorSyncUserSquad.h"

namespace {

constexpr int FullTime = 90;
constexpr int ShortestStoppage = 3;
constexpr int LongestStoppage = 8;
constexpr int ExtraTimeEnd = 120;

constexpr int InjuriesPerHalf = 2;
constexpr int InjuryPercent = 2;
constexpr int LongestInjury = 7;
constexpr int YellowsPerHalf = 3;
constexpr int YellowPercent = 10;
constexpr int RedsPerHalf = 2;
constexpr int RedPercent = 4;
constexpr int AssistPercent = 50;

constexpr int FewestExtraTimeChances = 2;
constexpr float ExtraTimeRate = 0.13f;

constexpr int LastBeginnerMatch = 5;

int GetInjuryPercent()
{
    const DoctorDetails* doctor = StaffCatalogue::GetCurrentDoctor(DataManager::data->facility.staff);
    // A doctor's figure of 10 takes one point off the base of 2. From 20 on the percentage is zero
    // or less, and no injury is drawn.
    return InjuryPercent - (doctor ? doctor->injuryPercent / 10 : 0);
}

/// A new club's first matches lean its way, a little less each time: from 45 chances against 5 to 20 against 10.
std::optional<Tally> GetBeginnerChances(const CompactMatchData& match)
{
    if (!match.IsPlayer() || DataManager::data->timers.firstMatch > LastBeginnerMatch)
        return std::nullopt;
    const int played = DataManager::data->timers.firstMatch;
    // A negative count takes the last and smallest lead, 20 chances to 10. A count of 2 gives 35
    // to 7.
    const int step = played < 0 ? LastBeginnerMatch : played;
    const int user = 45 - 5 * step;
    const int computer = 5 + step;
    return match.IsPlayerHome() ? Tally{user, computer} : Tally{computer, user};
}

} // namespace

MatchSimulatorEngine::MatchSimulatorEngine(IRandomProvider& random)
    : _random(random), _chanceCalc(random), _minuteGen(random)
{
}

bool MatchSimulatorEngine::CanEndWith(Tally score, bool needsWinner)
{
    const auto isWithin = [&](int most) {
        return std::min(score.home, score.away) >= 0 && std::max(score.home, score.away) <= most;
    };
    // Each side from 0 to 28 goals: 24 expected chances and a fifth more.
    const bool inMainTime = isWithin(ChanceCalculator::MostChances);
    if (!needsWinner)
        return inMainTime;
    // Level after main time, and then apart by what extra time scores, or by penalties, which score less.
    const bool inExtraTime = isWithin(ChanceCalculator::MostChances + MostExtraTimeChances) &&
                             std::abs(score.home - score.away) <= MostExtraTimeChances;
    // Penalties replace the goals, so their scores have to pass as main time ones; this holds
    // while 21 stays within 28.
    static_assert(MostShootoutGoals <= ChanceCalculator::MostChances);
    return score.home != score.away && (inMainTime || inExtraTime);
}

HeadlessPlay MatchSimulatorEngine::Simulate(const Competition& comp, CompactMatchData& match, int timeElapsed,
                                            bool needInitialize)
{
    const auto home = comp.GetTeam(match.HomeId);
    const auto away = comp.GetTeam(match.AwayId);
    // With a team missing nothing is played, and the score comes back as it stood.
    if (!home || !away)
        return {.score = {match.HomeGoal, match.AwayGoal}};
    _timeElapsed = std::clamp(timeElapsed, 0, ExtraTimeEnd);
    if (needInitialize)
        MatchSimulatorSyncUserSquad::InitializeTeam(*home, *away);

    Sides sides{{*home, match}, {*away, match}};
    const int endTime = FullTime + _random.Next(ShortestStoppage, LongestStoppage + 1);
    PlayIncidents(sides);
    PlayMainTime(sides, match, endTime);

    // Asked once after main time and again after extra time. The sides write their goals into
    // `match`, so each call sees the score of that moment.
    const auto needsWinner = [&] { return comp.IsKnockoutStage() && match.IsDraw(); };
    const bool wentToExtraTime = needsWinner();
    if (wentToExtraTime)
        PlayExtraTime(sides);
    // Taken before the penalties, which overwrite the goals in `match`. The returned score is thus
    // the one from play, while the record ends with the shoot-out's.
    const HeadlessPlay play{.score = {match.HomeGoal, match.AwayGoal},
                            .wentToExtraTime = wentToExtraTime,
                            .secondYellows = {sides.home.SecondYellows(), sides.away.SecondYellows()}};
    if (needsWinner()) {
        const Tally penalties = PlayHeadlessShootout(_random);
        match.HomeGoal = static_cast<std::uint8_t>(penalties.home);
        match.AwayGoal = static_cast<std::uint8_t>(penalties.away);
    }
    MatchSimulatorSyncUserSquad::FinishMatch(*home, *away, match);
    return play;
}

/// Injuries and cards come at a whole match's count, however little of it is left.
void MatchSimulatorEngine::PlayIncidents(Sides& sides)
{
    const auto draw = [&](int maxPerHalf, int percent) {
        return GetShuffledTeamOrder(sides, CountEvents(maxPerHalf, percent), _timeElapsed, FullTime);
    };
    for (HeadlessSide* side : draw(InjuriesPerHalf, GetInjuryPercent()))
        side->HandleInjury(_random.Next(1, LongestInjury + 1));
    for (HeadlessSide* side : draw(YellowsPerHalf, YellowPercent))
        side->HandleYellowCard();
    for (HeadlessSide* side : draw(RedsPerHalf, RedPercent))
        side->HandleRedCard();
}

void MatchSimulatorEngine::PlayMainTime(Sides& sides, const CompactMatchData& match, int endTime)
{
    const CompetitionTeamShell& home = sides.home.Team();
    const CompetitionTeamShell& away = sides.away.Team();
    const Tally computed{_chanceCalc.CalculateGoalChances(home, away), _chanceCalc.CalculateGoalChances(away, home)};
    const Tally chances = GetBeginnerChances(match).value_or(computed);

    // At minute 48 of 96 half the match is left, so 20 chances become 10. Past the end the share
    // is 0 and no goal is drawn.
    const double shareLeft = static_cast<double>(std::max(0, endTime - _timeElapsed)) / endTime;
    const float homeRate = _chanceCalc.GetGoalConversionRate(home, away);
    const float awayRate = _chanceCalc.GetGoalConversionRate(away, home);
    const Tally goals{SimulateGoals(static_cast<int>(shareLeft * chances.home), homeRate),
                      SimulateGoals(static_cast<int>(shareLeft * chances.away), awayRate)};
    ScoreGoals(sides, goals, _timeElapsed, endTime);
}

void MatchSimulatorEngine::PlayExtraTime(Sides& sides)
{
    const auto attack = [this] {
        return SimulateGoals(_random.Next(FewestExtraTimeChances, MostExtraTimeChances + 1), ExtraTimeRate);
    };
    // Starts at minute 91, or later if that has gone by. The number of chances is not cut for time
    // already played. The braces fix the order of the draws, home before away.
    ScoreGoals(sides, {attack(), attack()}, std::max(FullTime + 1, _timeElapsed), ExtraTimeEnd);
}

void MatchSimulatorEngine::ScoreGoals(Sides& sides, Tally goals, int start, int end)
{
    for (HeadlessSide* side : GetShuffledTeamOrder(sides, goals, start, end))
        side->HandleGoal(_random.NextBool(AssistPercent));
}

std::vector<HeadlessSide*> MatchSimulatorEngine::GetShuffledTeamOrder(Sides& sides, Tally events, int start, int end)
{
    // Dealing the minutes out at random gives every order of the two sides the same chance.
    std::vector<HeadlessSide*> order;
    // The minute itself goes unused: the list gives one turn for each event, and none when there
    // are no events. It is built before the counts below start to fall.
    for ([[maybe_unused]] const int minute : _minuteGen.Generate(events.home + events.away, start, end)) {
        // Draws without putting back: with 2 home events and 1 away event left, home comes up two
        // times in three. A side with none left cannot be drawn.
        const bool isHome = _random.Next(0, events.home + events.away) < events.home;
        --(isHome ? events.home : events.away);
        order.push_back(isHome ? &sides.home : &sides.away);
    }
    return order;
}

Tally MatchSimulatorEngine::CountEvents(int maxPerHalf, int chancePercent)
{
    // Both halves are tried in one go: 3 yellows per half at 10 percent make 6 trials, or 0.6
    // cards a side on average.
    const auto count = [&] {
        int events = 0;
        for (int trial = 0; trial < 2 * maxPerHalf; ++trial)
            events += _random.NextBool(chancePercent);
        return events;
    };
    return {count(), count()};
}

int MatchSimulatorEngine::SimulateGoals(int chances, float rate)
{
    // One separate draw for each chance, so the goals cannot outnumber the chances.
    int goals = 0;
    for (int chance = 0; chance < chances; ++chance)
        goals += _random.NextFloat() < rate;
    return goals;
}
