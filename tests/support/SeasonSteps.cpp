/*
 * Walks the game through a season by tapping controls by name, or by writing a score straight into
 * the running match. The steps follow one another: a match is started from the competition screen,
 * skipped or ended with a given score, and then its result and its rewards are closed.
 * CreateSeason stands apart, as it taps nothing and steps the frames itself until the season is
 * made.
 */
#include "support/SeasonSteps.h"

#include "match/realtime/MatchSimulatorVisual.h"
#include "season/flow/NationalTeamSelector.h"
#include "season/flow/NewSeason.h"
#include "season/flow/SeasonManager.h"
#include "shell/navigation/CanvasManager.h"
#include "support/Frames.h"
#include "support/GameDriver.h"
#include "support/LiveMatch.h"

namespace {

void OpenCompetitions(GameDriver& game)
{
    if (CanvasManager::Ins().LasrController() == CanvasType::Compotiton)
        return;
    if (CanvasManager::Ins().LasrController() != CanvasType::Home)
        game.Tap("to-Home");
    game.Tap("to-Compotiton");
}

/// Leaves the result showing.
void EndMatch(GameDriver& game, int goalsFor, int goalsAgainst, std::optional<MatchScore> beforeShootout)
{
    LiveMatch::SkipIntro(game);
    MatchSimulatorVisual& sim = MatchSimulatorVisual::Ins();
    // The goals come from the user's side and are stored by home and away: 2 to 1 for a user who
    // plays away becomes home 1, away 2.
    sim.score.Of(sim.match->IsPlayerHome()) = goalsFor;
    sim.score.Of(!sim.match->IsPlayerHome()) = goalsAgainst;
    sim.scoreBeforeShootout = beforeShootout;
    sim.EndMatch();
}

} // namespace

void SeasonSteps::JoinLeague(GameDriver& game, LeagueType league)
{
    OpenCompetitions(game);
    // A calendar that already holds matches needs one more tap before a league can be picked.
    if (!SeasonManager::Ins().Calendar.GetAllMatches().empty())
        game.Tap("new-season");
    game.Tap("league-" + EnumName(league));
    game.Tap("join/accept");
    game.Tap("nation-iran");
    game.See("to-Compotiton/next-match");
}

void SeasonSteps::CreateSeason(LeagueType league)
{
    // Long frames, so that the time it takes is that of the work and not of its pauses.
    constexpr double LongFrame = 0.5;
    Task<bool> season = NewSeason::Create(league);
    while (!season.IsDone()) {
        if (NationalTeamSelector::Ins().view.panel)
            NationalTeamSelector::Ins().Select("iran");
        Frames::Step(LongFrame);
    }
    season.Result();
}

void SeasonSteps::StartNextMatch(GameDriver& game)
{
    OpenCompetitions(game);
    game.Tap("play");
}

void SeasonSteps::CloseRewards(GameDriver& game)
{
    // Not every match brings the finish panel, so this waits for whichever of the two shows first.
    game.WaitUntil([&] { return game.Sees("finish") || game.Sees("experience"); }, "the rewards of the match");
    if (game.Sees("finish"))
        game.Tap("finish/continue");
    game.Tap("experience/continue");
    game.SeeNo("experience");
}

void SeasonSteps::PlayNextMatch(GameDriver& game)
{
    StartNextMatch(game);
    LiveMatch::Skip(game);
    CloseRewards(game);
}

void SeasonSteps::PlayNextMatch(GameDriver& game, int goalsFor, int goalsAgainst)
{
    StartNextMatch(game);
    EndMatchWith(game, goalsFor, goalsAgainst);
    CloseRewards(game);
}

void SeasonSteps::EndMatchWith(GameDriver& game, int goalsFor, int goalsAgainst)
{
    EndMatchLeavingResult(game, goalsFor, goalsAgainst);
    LiveMatch::CloseResult(game);
}

void SeasonSteps::EndMatchLeavingResult(GameDriver& game, int goalsFor, int goalsAgainst)
{
    EndMatch(game, goalsFor, goalsAgainst, std::nullopt);
}

void SeasonSteps::EndMatchOnPenalties(GameDriver& game, int goals, int penaltiesFor, int penaltiesAgainst)
{
    // Level at 1 each and won 4 to 3 on penalties is stored as 5 to 4, with 1 to 1 as the score
    // before them.
    EndMatch(game, goals + penaltiesFor, goals + penaltiesAgainst, MatchScore{goals, goals});
    LiveMatch::CloseResult(game);
}
