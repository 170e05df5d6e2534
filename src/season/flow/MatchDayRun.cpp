/*
 * Plays one match day of the season and settles what follows from it. Play simulates the other
 * fixtures due, runs the user's match, and has Settle finish or advance the competitions touched;
 * when the user has no fixture left, PlayOutSeason repeats this to the end. Reward gathers prizes
 * in `_finishRewards` and `_placePoints` along the way, and the after-match step sends them to the
 * server last.
 */
#include "season/flow/MatchDayRun.h"

#include "core/config/StoredConfig.h"
#include "core/util/Utilities.h"
#include "engine/tasks/Wait.h"
#include "match/headless/MatchSimulatorEngine.h"
#include "match/realtime/LiveScoreSnapshot.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "season/aftermatch/CompetitionPlayerStuffAfterMatch.h"
#include "season/aftermatch/SeasonRewards.h"
#include "season/calendar/SeasonDates.h"
#include "season/career/CareerStatsManager.h"
#include "season/flow/UnsettledDay.h"
#include "season/store/DataManager_League.h"
#include "shell/analytics/StarterAnalyticsLogger.h"

namespace {

/// Leaves the headless engine nothing to play, not even of extra time.
constexpr int FinalMinute = 120;
constexpr double SecondsBetweenLooks = 1.4;
constexpr DateTime EndOfTime{std::numeric_limits<std::int64_t>::max()};

bool HasUserFixtureLeft()
{
    return std::ranges::any_of(DataManager_League::ActiveCompetitions(), [](const auto& competition) {
        return std::ranges::any_of(competition->Matches,
                                   [](const auto& match) { return !match->IsEnded && match->IsPlayer(); });
    });
}

} // namespace

Competitions MatchDayRun::SimulateMatches(DateTime lastDate)
{
    Competitions touched;
    for (const auto& competition : DataManager_League::ActiveCompetitions()) {
        const Fixtures due = Filter(competition->Matches, [&](const auto& match) {
            // Fixtures left over from earlier days are caught up as well. The user's own are left
            // out even if due, since PlayUserMatch deals with them.
            return !match->IsEnded && DateTime{match->BeginTimeStamp}.Date() <= lastDate && !match->IsPlayer();
        });
        for (const auto& match : due)
            MatchSimulatorEngine().Simulate(*competition, *match, 0, true);
        if (!due.empty())
            touched.push_back(competition);
    }
    return touched;
}

Task<bool> MatchDayRun::Play()
{
    const Competitions simulated = SimulateMatches(_userMatch.KickOff().Date());
    // The user's competition is included even if nothing else in it was due. Filtering the active
    // list also keeps a competition from being settled twice.
    const Competitions touched = Filter(DataManager_League::ActiveCompetitions(), [&](const auto& competition) {
        return competition == _userMatch.Competition || Contains(simulated, competition);
    });

    co_await PlayUserMatch();
    const CompactMatchData& result = *_userMatch.MatchData;
    StarterAnalyticsLogger::LogTotalMatchPlayed(EnumName(_userMatch.CompetitionType()),
                                                _userMatch.Competition->SubType(), result.IsPlayerWin(),
                                                result.IsDraw());
    co_await Settle(touched);
    co_await PlayOutSeason();

    CompetitionPlayerStuffAfterMatch afterMatch(_userMatch);
    co_await afterMatch.PerMatch();
    CareerStatsManager::AddMatchStats(_userMatch);
    // Comes after Settle and PlayOutSeason, since both can still add to the rewards and the
    // points.
    afterMatch.AddFinish(_finishRewards, _placePoints);
    co_return co_await afterMatch.RequestToServer();
}

Task<> MatchDayRun::PlayUserMatch()
{
    const auto match = _userMatch.MatchData;
    // A marked day was begun before, so the match is not shown again: the headless engine goes on
    // from the score and minute last saved, or from a default snapshot if there is none.
    if (UnsettledDay::IsMarked(_userMatch)) {
        const MatchDataModelDto reached = LiveScoreSnapshot::Load().value_or(MatchDataModelDto{});
        match->HomeGoal = reached.home;
        match->AwayGoal = reached.away;
        MatchSimulatorEngine().Simulate(*_userMatch.Competition, *match, reached.min, true);
    } else {
        // The mark is set before the match starts, so that a run broken off midway is recognised
        // next time.
        UnsettledDay::Mark(_userMatch);
        co_await MatchSimulatorVisual::Ins().StartSimulation(_userMatch.Competition, match, true);
        // `IsEnded` decides when the match is over, not the return of StartSimulation.
        while (!match->IsEnded)
            co_await Delay(SecondsBetweenLooks);
    }
    // If the upload fails, the day is played again: the result that the user has seen must stand then.
    LiveScoreSnapshot::Save({match->HomeGoal, match->AwayGoal, FinalMinute});
}

// The list is taken by value, so the coroutine keeps its own copy while it is suspended.
Task<> MatchDayRun::Settle(Competitions touched)
{
    for (const auto& competition : touched) {
        // Skipping finished competitions keeps them from being rewarded a second time.
        if (competition->IsFinished)
            continue;
        if (competition->TryFinish())
            Reward(competition);
        // The results are stored before the competition advances; if that adds a round, the new
        // fixtures need a second store.
        co_await DataManager_League::UpdateCompetition(competition);
        if (competition->TryAdvance(SeasonDates::LeagueTeamCount(DataManager_League::ActiveCompetitions())))
            co_await DataManager_League::UpdateCompetition(competition);
    }
}

void MatchDayRun::Reward(const std::shared_ptr<Competition>& finished)
{
    finishedComp = finished;
    CareerStatsManager::AddCompetitionHonors(*finished);

    const auto reward = SeasonRewards::SetFinishLeagueRewardss(*finished, Utilities::DeviceId());
    // Created at the first finish and added to by later ones, so several competitions that end on
    // one day pay out together. It stays empty when none ends.
    ResourceCollection& total = _finishRewards ? *_finishRewards : _finishRewards.emplace();
    total.gem += reward.gem;
    total.t_token += reward.t_token;

    if (const auto league = DataManager_League::FindLeague())
        _placePoints += SeasonRewards::PlacePoints(storedConfig, league->SubType(), *finished, Utilities::DeviceId());
}

/// No further day would come for the competitions that outlast the user's last fixture.
Task<> MatchDayRun::PlayOutSeason()
{
    const auto finishedToday = finishedComp;
    // Each pass plays all fixtures there are, and Settle may then add a round. From the
    // semi-finals on, one pass plays them, the next plays the final, and a third finds nothing and
    // stops.
    while (!HasUserFixtureLeft()) {
        const Competitions touched = SimulateMatches(EndOfTime);
        if (touched.empty())
            break;
        co_await Settle(touched);
    }
    // An end that the user had no part in must not take the place of the one just played.
    if (finishedToday)
        finishedComp = finishedToday;
}
