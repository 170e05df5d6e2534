/*
 * Leads from the end of the match to the result panel and on to the listeners of OnFinished.
 * OnMatchEnd starts ShowResultAsync, which blows the whistles, settles the result, takes down the
 * pitch and fills the view. After a further wait it unlocks the continue button, and Finish then
 * closes the panel.
 */
#include "match/screens/MatchResultUI.h"

#include "match/headless/MatchSimulatorSyncUserSquad.h"
#include "match/realtime/MatchSimulatorVisual.h"
#include "match/screens/MatchVisualManager.h"
#include "season/competitions/Competition.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SoundManager.h"

namespace {

constexpr double SecondsBetweenWhistles = 0.3;
constexpr double SecondsBeforeResult = 3;
constexpr double SecondsBeforeContinue = 2.5;

MatchResultRow Row(const QString& title, int home, int away, const QString& unit = {})
{
    // The home side's part of the total: 3 against 1 gives 0.75. With nothing on either side there
    // is no ratio, and -1 marks that.
    const float share = home + away > 0 ? static_cast<float>(home) / static_cast<float>(home + away) : -1;
    return {title, QString::number(home) + unit, QString::number(away) + unit, share};
}

MatchResultRow PassesRow(const MatchStatistics& stats)
{
    // The share compares completed passes only. At 300/400 against 100/200 it is 0.75; the
    // attempts are added just to the text.
    MatchResultRow row = Row("پاس", stats.home.passesCompleted, stats.away.passesCompleted);
    row.home += "/" + QString::number(stats.home.passesAttempted);
    row.away += "/" + QString::number(stats.away.passesAttempted);
    return row;
}

std::vector<MatchResultRow> RowsOf(const MatchStatistics& stats)
{
    const auto counter = [&](const QString& title, int SideStatistics::* count) {
        return Row(title, stats.home.*count, stats.away.*count);
    };
    const auto accuracy = [&](bool isHome) { return static_cast<int>(stats.PassCompletionPercentage(isHome)); };
    const int possession = static_cast<int>(stats.PossessionPercentage(true));
    // The away figure is taken from the truncated home figure, so the two add up to 100: 54.7 is
    // shown as 54 and 46.
    return {Row("مالکیت توپ", possession, 100 - possession, "٪"),
            counter("شوت", &SideStatistics::shots),
            counter("شوت در چارچوب", &SideStatistics::shotsOnTarget),
            PassesRow(stats),
            Row("دقت پاس", accuracy(true), accuracy(false), "٪"),
            counter("تکل", &SideStatistics::tackles),
            counter("کرنر", &SideStatistics::corners),
            counter("پنالتی", &SideStatistics::penalties),
            counter("مهار", &SideStatistics::saves),
            counter("خطا", &SideStatistics::fouls),
            counter("کارت زرد", &SideStatistics::yellowCards),
            counter("کارت قرمز", &SideStatistics::redCards)};
}

} // namespace

MatchResultUI::MatchResultUI()
{
    Listen(MatchSimulatorVisual::OnMatchEnd, &MatchResultUI::ShowResultAsync);
}

Task<> MatchResultUI::ShowResultAsync()
{
    SoundManager::Ins().Whistle();
    co_await Delay(SecondsBetweenWhistles);
    SoundManager::Ins().Whistle();
    co_await Delay(SecondsBeforeResult);

    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    // A match that was cut short skips this step and goes straight to its final result.
    if (!sim.isEarlyFinish)
        MatchSimulatorSyncUserSquad::FinishMatch(*sim.homeTeam.team, *sim.awayTeam.team, *sim.match);
    sim.SetFinalResult();
    // What was left of the last action ends with the pitch.
    sim.StopSimulation();
    MatchVisualManager::Ins().Hide();
    // Reads the teams, score and statistics from the simulator, so StopSimulation has to leave
    // them in place.
    ShowResult();

    co_await Delay(SecondsBeforeContinue);
    // Finish ignores every press until this is set, which keeps the result on screen for at least
    // 2.5 seconds.
    view.continueBtn = true;
}

void MatchResultUI::ShowResult()
{
    const MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    view = {.panel = true,
            .homeTeam = MatchSide::Of(sim.homeTeam),
            .awayTeam = MatchSide::Of(sim.awayTeam),
            .homeGoals = sim.score.home,
            .awayGoals = sim.score.away,
            .userMargin = sim.match->PlayerGoal() - sim.match->PlayerGoalRecived(),
            .rows = RowsOf(sim.stats)};
}

void MatchResultUI::Finish()
{
    if (!view.continueBtn)
        return;
    AudioManager::Ins().ActiveStadium(false);
    view.panel = false;
    // Cleared before the event is raised, so a second press returns early and can't raise it
    // again.
    view.continueBtn = false;
    OnFinished.Raise();
}
