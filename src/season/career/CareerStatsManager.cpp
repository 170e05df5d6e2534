/*
 * Passes played matches and finished competitions to CareerRecord, which does the counting on the
 * statistics held by DataManager, with the device id as the user's id. Both Add functions end in
 * Save, so a career view that is present follows the change.
 */
#include "season/career/CareerStatsManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/util/Utilities.h"
#include "season/career/CareerRecord.h"
#include "season/career/CareerStatsUI.h"

UserCareerStats& CareerStatsManager::Stats()
{
    return DataManager::data->careerStats.stats;
}

void CareerStatsManager::Save()
{
    // Without a career view there is nothing to redraw.
    if (CareerStatsUI* ui = CareerStatsUI::Find())
        ui->Refresh();
}

CompetitionStatEntry& CareerStatsManager::GetOrCreateEntry(const QString& competitionId, CompetitionType type)
{
    return CareerRecord::GetOrCreateEntry(Stats(), competitionId, type);
}

void CareerStatsManager::AddMatchStats(const ScheduledMatch& match)
{
    if (!match.Competition)
        return;
    CareerRecord::AddMatch(Stats(), *match.Competition, *match.MatchData, Utilities::DeviceId());
    Save();
}

void CareerStatsManager::AddCompetitionHonors(const Competition& competition)
{
    if (!competition.IsFinished || !competition.GetUserTeamShell())
        return;
    const CareerRecord::Awards awards = CareerRecord::AddHonors(Stats(), competition, Utilities::DeviceId());
    // AddHonors returns the awards so that the matching tasks can be set here, apart from the
    // record.
    if (awards.topScorer)
        DataManager_UserGameplayData::SetTaskValue("top_goal", 1);
    if (awards.topAssist)
        DataManager_UserGameplayData::SetTaskValue("top_assist", 1);
    Save();
}
