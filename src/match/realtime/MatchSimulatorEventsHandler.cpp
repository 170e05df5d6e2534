/*
 * Passes each event of the live match to whatever keeps it: the shared statistics and score, the
 * side's shell or the user's squad. Counting and crediting are separate calls: RecordGoal raises
 * the score and Goal names the players, as RecordCard counts a card and Card books it, so a full
 * record takes both. Each checks matchEnded, itself or through Count, because an action may still
 * be running out after the whistle.
 */
#include "match/realtime/MatchSimulatorEventsHandler.h"

#include "club/squad/SquadHandler.h"
#include "match/realtime/LiveScoreSnapshot.h"
#include "match/screens/MatchUIManager.h"
#include "season/competitions/Competition.h"

// The member pointer picks the field, so one check of matchEnded serves all the plain counters.
void MatchSimulatorEventsHandler::Count(bool isHome, int SideStatistics::* counter)
{
    if (!sim.matchEnded)
        ++(sim.stats.Of(isHome).*counter);
}

void MatchSimulatorEventsHandler::RecordShot(bool isHome, bool onTarget)
{
    // Shots on target count here too: three shots with one on target give 3 and 1.
    Count(isHome, &SideStatistics::shots);
    if (onTarget)
        Count(isHome, &SideStatistics::shotsOnTarget);
}

void MatchSimulatorEventsHandler::RecordCard(bool isHome, bool isRed, const MatchVisualPlayer* player)
{
    if (sim.matchEnded)
        return;
    const auto type = isRed ? MatchUiStatusType::RedCard : MatchUiStatusType::YellowCard;
    MatchUIManager::Ins().ActiveStatus(*player->PlayerData, type, isHome);
    Count(isHome, isRed ? &SideStatistics::redCards : &SideStatistics::yellowCards);
}

void MatchSimulatorEventsHandler::Card(const MatchVisualPlayer* player, bool isRed)
{
    if (sim.matchEnded)
        return;
    if (isRed)
        SquadHandler::HandleRedCard(player->PlayerData->uid);
    else
        SquadHandler::HandleYellowCard(player->PlayerData->uid);
}

void MatchSimulatorEventsHandler::RecordGoal(bool isHomeTeam)
{
    if (sim.matchEnded)
        return;
    ++sim.score.Of(isHomeTeam);
    // Must follow the increment, or the goal just scored would be missing from the stored score.
    SaveSnapshot();
}

void MatchSimulatorEventsHandler::Goal(const MatchVisualPlayer* scorer, const MatchVisualPlayer* assist, bool isHome)
{
    if (sim.matchEnded)
        return;
    CompetitionTeamShell& shell = *sim.Team(isHome).team;
    shell.Goal(scorer->PlayerData->uid);
    if (!assist)
        return;
    shell.Assist(assist->PlayerData->uid);
    ++(isHome ? sim.match->HomeAssists : sim.match->AwayAssists);
}

void MatchSimulatorEventsHandler::SaveSnapshot()
{
    const MatchScore score = sim.StandingScore();
    LiveScoreSnapshot::Save(
        {static_cast<std::uint8_t>(score.home), static_cast<std::uint8_t>(score.away), sim.MatchMinute()});
}
