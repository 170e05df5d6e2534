#include "season/career/CareerStatsManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "core/util/Utilities.h"
#include "season/career/CareerStatsUI.h"
#include "season/competitions/TournamentUnlockRules.h"

namespace {

void AddAward(const auto& leaders, int& awards, const QString& taskKey)
{
    if (leaders.empty() || leaders.front().TeamUniqueId != Utilities::DeviceId())
        return;
    ++awards;
    DataManager_UserGameplayData::SetTaskValue(taskKey, 1);
}

} // namespace

UserCareerStats& CareerStatsManager::Stats()
{
    return DataManager::data->careerStats.stats;
}

void CareerStatsManager::Save()
{
    if (CareerStatsUI* ui = CareerStatsUI::Find())
        ui->Refresh();
}

CompetitionStatEntry& CareerStatsManager::GetOrCreateEntry(const QString& competitionId, CompetitionType type)
{
    std::vector<CompetitionStatEntry>& entries = Stats().Entries;
    CompetitionStatEntry* line =
        FindIf(entries, [&](const auto& entry) { return entry.CompetitionId == competitionId && entry.Type == type; });
    return line ? *line : entries.emplace_back(CompetitionStatEntry{competitionId, type});
}

void CareerStatsManager::AddMatchStats(const ScheduledMatch& match)
{
    if (!match.Competition || !match.IsPlayed() || !match.IsPlayer())
        return;
    const CompactMatchData& result = *match.MatchData;
    const bool isHome = result.IsPlayerHome();
    CompetitionStatEntry& line = GetOrCreateEntry(match.Competition->SubType(), match.CompetitionType());
    ++line.Matches;
    ++(result.IsPlayerWin() ? line.Wins : result.IsDraw() ? line.Draws : line.Losses);
    line.GoalsFor += result.PlayerGoal();
    line.GoalsAgainst += result.PlayerGoalRecived();
    line.Assists += isHome ? result.HomeAssists : result.AwayAssists;
    line.YellowCards += isHome ? result.HomeYellowCards : result.AwayYellowCards;
    line.RedCards += isHome ? result.HomeRedCards : result.AwayRedCards;
    line.Injuries += isHome ? result.HomeInjuries : result.AwayInjuries;
    Save();
}

void CareerStatsManager::AddCompetitionHonors(const Competition& competition)
{
    if (!competition.IsFinished || !competition.GetUserTeamShell())
        return;
    CompetitionStatEntry& line = GetOrCreateEntry(competition.SubType(), competition.Type);
    if (competition.GetUserPosition() == 1)
        ++line.Titles;
    AddAward(competition.GetTopGoalScorers(), line.TopScorerAwards, "top_goal");
    AddAward(competition.GetTopAssistProviders(), line.TopAssistAwards, "top_assist");
    for (const TournamentType tournament : TournamentUnlockRules::CheckUnlocks(competition)) {
        if (!Contains(Stats().UnlockedTournaments, tournament))
            Stats().UnlockedTournaments.push_back(tournament);
    }
    Save();
}
