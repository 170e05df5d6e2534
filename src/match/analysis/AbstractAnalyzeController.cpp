/*
 * Sells, times and shows the analysis of one fixture at one level. InitializeData picks the
 * fixture, and Refresh rebuilds the view from the stored record: without one the view stays at its
 * start, a record with a completion time starts the countdown, and one marked as finished shows
 * its result. StartAnalyze and ForceFinishAnalyze ask the server first, then change the stored
 * record and call Refresh, so the view follows from the store.
 */
#include "match/analysis/AbstractAnalyzeController.h"

#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_AnalyzedMatches.h"
#include "core/data/DataManager_Resources.h"
#include "core/util/Utilities.h"
#include "events/campaign/DataManager_Campaign.h"
#include "match/analysis/AnalyzePrices.h"
#include "net/requests/Requests.h"
#include "shell/analytics/StarterAnalyticsLogger.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

/// The timer of an analysis that was finished for gems.
constexpr std::int64_t Finished = -1;

// Freezes the opponent's values and the advice as they are at the purchase. Just the display waits
// for `timer`, which holds the moment of completion in ticks.
AnalyzeData Analyze(const ScheduledMatch& match)
{
    const auto opponent = match.Opponent();
    // Brings the line-up's total to the scale of one player, without the fraction, before it is
    // weighed against the opponent's `Overall`.
    const int userOverall = DataManager::data->squad.FormationOverall() / Player::StarterCount;
    return {
        .leagueMode = match.CompetitionType(),
        .match = *match.MatchData,
        .overall = opponent->Overall,
        .formation = opponent->FormationType,
        .tactic = opponent->TacticType,
        .sugForm =
            FormationManager::SuggestCounterFormationToPersian(opponent->FormationType, userOverall, opponent->Overall),
        .sugTactic =
            TacticManager::SuggestCounterFormationToPersian(opponent->TacticType, userOverall, opponent->Overall),
        .timer = (Utilities::GetCurTime() + TimeSpan::Seconds(AnalyzePrices::DurationSeconds())).ticks,
    };
}

} // namespace

void AbstractAnalyzeController::InitializeData(const ScheduledMatch& match)
{
    _match = match;
    Refresh();
}

Task<> AbstractAnalyzeController::StartAnalyze()
{
    if (Stored()) {
        LocalNotificationManager::Ins().Error(
            "شما قبلاً این مسابقه را آنالیز کرده‌اید.");
        co_return;
    }
    if (!DataManager_Resources::CheckingAnalyzeToken(AnalyzePrices::AnalyzeInitialCost(_analyzeType)))
        co_return;

    // Fixture and key are taken before the wait, because InitializeData may open another fixture
    // meanwhile, and the result must still be stored under the one that was paid for.
    const ScheduledMatch match = _match;
    const QString key = Key();
    const auto wallet = co_await RequestToStartAanalyze::RequestRes(Json::Write(EnumName(_analyzeType)));
    if (!wallet)
        co_return;
    DataManager_Resources::Sync(*wallet);
    DataManager_AnalyzedMatches::Create(key, Analyze(match));
    Refresh();

    const bool isBasic = _analyzeType == AnalyzeType::Basic;
    co_await DataManager_Campaign::UpdateCondition(
        isBasic ? CampaignConditionType::AnalyzeMatch : CampaignConditionType::ProAnalyzeMatch, 1);
    StarterAnalyticsLogger::LogTotalAnalysis(EnumName(_analyzeType));
}

Task<> AbstractAnalyzeController::ForceFinishAnalyze()
{
    // It is AnalyzeTimerHandler that sets Running, so past this check the cost and the seconds
    // left both come from its last tick and belong together.
    if (view.stage != AnalyzeStage::Running || !DataManager_Resources::CheckingGemLocal(view.finishAnalyzeCost))
        co_return;

    const QString key = Key();
    const JobRequest job{view.finishAnalyzeCost, EnumName(_analyzeType), _analyzeTimer};
    if (const auto wallet = co_await RequestToForceFinishAanalyze::RequestRes(Json::Write(job))) {
        DataManager_Resources::Sync(*wallet);
        // The marker replaces the completion time, so Refresh shows the result without a
        // countdown.
        DataManager_AnalyzedMatches::SetTimer(key, Finished);
        Refresh();
    }
}

const AnalyzeData* AbstractAnalyzeController::Stored() const
{
    return DataManager_AnalyzedMatches::GetAnalyze(Key());
}

void AbstractAnalyzeController::Refresh()
{
    ResetAll();
    if (const AnalyzeData* data = Stored())
        InitializeTimer(*data);
}

void AbstractAnalyzeController::ResetAll()
{
    // Without this the previous fixture's countdown would go on writing into the view.
    _countdown.Stop();
    view = {.analyzeCost = AnalyzePrices::AnalyzeInitialCost(_analyzeType), .timerTxt = "آنالیز"};
    view.overallTxt = view.formationTxt = view.tacticTxt = view.suggestedFormation = view.suggestedTactic = "?";
}

// The finishing callback keeps its own copy of the record, so it does not depend on the stored one
// staying in place.
void AbstractAnalyzeController::InitializeTimer(const AnalyzeData& data)
{
    if (data.timer == Finished)
        DisplayAnalyzedData(data);
    else
        _countdown.Start(data.timer, std::bind_front(&AbstractAnalyzeController::AnalyzeTimerHandler, this),
                         [this, data] { DisplayAnalyzedData(data); });
}

void AbstractAnalyzeController::AnalyzeTimerHandler(double secondsLeft)
{
    _analyzeTimer = secondsLeft;
    view.stage = AnalyzeStage::Running;
    view.timerTxt = "در حال آنالیز: " + Utilities::ConvertTimeToDay_Semi(_analyzeTimer);
    // With 900 of 3600 seconds left this is 1 - 0.25 = 0.75. The lower bound of 1 prevents a
    // division by zero when the duration is 0.
    view.fill = static_cast<float>(1 - _analyzeTimer / std::max(AnalyzePrices::DurationSeconds(), 1.0));
    view.finishAnalyzeCost = AnalyzePrices::FinishCost(_analyzeTimer);
}

void AbstractAnalyzeController::DisplayAnalyzedData(const AnalyzeData& data)
{
    view.stage = AnalyzeStage::Ready;
    view.timerTxt = "آنالیز با موفقیت انجام شد";
    view.fill = 1;
    view.overallTxt = QString::number(data.overall);
    view.formationTxt = FormationManager::FormationToPersian(data.formation);
    view.tacticTxt = TacticManager::TacticTypeToPersian(data.tactic);
    view.suggestedFormation = data.sugForm;
    view.suggestedTactic = data.sugTactic;
}
