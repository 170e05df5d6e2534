/*
 * Drives the analysis screens of the game from tokens to advice, checking the labels on screen
 * against the wallet and the account the server stored. The fixture's constructor launches a club
 * with known gems and tokens and joins a league, so a next fixture exists before OpenAnalysis is
 * called. The tests then move time with Sleep and reload with Restart to show what outlives both.
 */
#include "club/gameplan/TacticManager.h"
#include "core/data/DataManager.h"
#include "match/analysis/AbstractAnalyzeController.h"
#include "season/LeagueEvents.h"
#include "season/flow/SeasonManager.h"
#include "support/Journey.h"
#include "support/Printers.h"
#include "support/SeasonSteps.h"

namespace {

class AnalysisJourney : public Journey {
protected:
    AnalysisJourney()
    {
        LaunchWithClub([](Account& account) {
            account.res->gem = 20;
            account.res->analyze = 3;
            account.gameTimers->freeAnalyzeTokenTime = 0;
        });
        SeasonSteps::JoinLeague(*this);
    }

    void OpenAnalysis()
    {
        Tap("to-Compotiton");
        Tap("analyze");
    }

    static const Resources& Wallet() { return DataManager::data->res; }
};

TEST_F(AnalysisJourney, AnAnalysisOutlastsARestartAndIsFinishedForGems)
{
    OpenAnalysis();
    Screenshot("analysis-fixtures");
    Tap("analysis/fixture");
    Screenshot("analysis-basic");
    Tap("tab-Advance");
    DoubleTap("start-analysis");
    See("در حال آنالیز: 4 دقیقه");
    // The advanced analysis takes two tokens, 3 - 2 = 1, and the double tap must not take them
    // twice.
    EXPECT_EQ(Wallet().analyze, 1);

    Sleep(TimeSpan::Minutes(2));
    Restart();
    OpenAnalysis();
    Tap("analysis/fixture");
    See("start-analysis");
    Tap("tab-Advance");
    See("در حال آنالیز: 2 دقیقه");
    Screenshot("analysis-running");
    DoubleTap("finish-analysis");
    See("آنالیز با موفقیت انجام شد");
    // Finishing again an analysis that is already finished must cost nothing: the stored gems stay
    // at 18, the 20 of the start less the 2 of the first finish.
    AdvanceAnalyzeController::Ins().Run(AdvanceAnalyzeController::Ins().ForceFinishAnalyze());
    Screenshot("analysis-advice");
    EXPECT_EQ(server.Stored().res->gem, 18);

    const ScheduledMatch match = *SeasonManager::Ins().NextUserMatch();
    const auto opponent =
        match.Competition->GetTeam(match.IsPlayerHome() ? match.AwayTeamUniqueId() : match.HomeTeamUniqueId());
    See("overall/" + QString::number(opponent->Overall));
    See("tactic/" + TacticManager::TacticTypeToPersian(opponent->TacticType));
    EXPECT_EQ(AdvanceAnalyzeController::Ins().view.suggestedFormation.count("  -  "), 3);

    PressBack();
    Tap("analysis/fixture", 1);
    Tap("start-analysis");
    // One token is left from the first analysis, too few for this one.
    See("توکن آنالیز کافی ندارید");
}

TEST_F(AnalysisJourney, WaitingEndsAnAnalysisAndBringsTheNextFreeToken)
{
    Tap("to-Compotiton");
    See("analyze/alert");
    Screenshot("analysis-badge");
    Tap("analyze");
    DoubleTap("claim-token");
    SeeNo("claim-token");
    EXPECT_EQ(Wallet().analyze, 4);
    Tap("analysis/fixture");
    Tap("start-analysis");
    See("finish-analysis");
    Screenshot("analysis-waiting");

    Sleep(TimeSpan::Hours(3));
    See("آنالیز با موفقیت انجام شد");
    Tap("claim-token");
    // The count returns to 4 because the analysis took one token and the second claim gives one: 4
    // - 1 + 1.
    WaitUntil([] { return Wallet().analyze == 4; }, "the second free token");
    PressBack();
    PressBack();
    See("analyze");
    EXPECT_FALSE(Sees("analyze/alert"));
}

TEST_F(AnalysisJourney, ANewSeasonBeginsWithoutTheAnalysesOfTheLast)
{
    OpenAnalysis();
    Tap("analysis/fixture");
    Tap("start-analysis");
    See("finish-analysis");

    const ScheduledMatch match = *SeasonManager::Ins().NextUserMatch();
    // Raising the event with the running competition stands in for a new season; had the analysis
    // survived it, finish-analysis would show instead of start-analysis.
    LeagueEvents::OnCompetitionCreated.Raise(match.Competition);
    Restart();
    OpenAnalysis();
    Tap("analysis/fixture");
    See("start-analysis");
}

} // namespace
