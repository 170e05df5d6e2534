/*
 * Builds the table of points from the configuration once the data is ready. The places' points
 * come from each league's rules, kept in Data and found through RulesOf, while those for single
 * matches come from GameValues.
 */
#include "events/leaderboard/LeaderboardConditionsManager.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"
#include "shell/startup/ConfigManager.h"

LeaderboardConditionsManager::LeaderboardConditionsManager()
{
    Listen(DataManager::OnDataReady, &LeaderboardConditionsManager::Initialize);
}

// Rules are matched by the name of the enum value, so leagueId in the configuration must be
// spelled the same. The pointer leads into Data and is valid only until Initialize fills it again.
const ConfigLeaderboardDataCollection* LeaderboardConditionsManager::RulesOf(LeagueType league) const
{
    return FindBy(Data, &ConfigLeaderboardDataCollection::leagueId, EnumName(league));
}

void LeaderboardConditionsManager::Initialize()
{
    using Item = LeaderboardConditionsItem;
    // Must come before the loop, as RulesOf searches Data.
    Data = ConfigManager::file.LeaderboardConfig.Entry<decltype(Data)>("LeaderboardConfig");

    // Without this, a second OnDataReady would list each league twice.
    view.leagues.clear();
    // The rows keep the order of the playable leagues, not that of the configuration.
    for (const LeagueType league : CompetitionListProvider::GetPlayableLeagues()) {
        if (const auto* rules = RulesOf(league)) {
            view.leagues.push_back({LeagueNameHelper::GetLeagueName(league),
                                    CompetitionLogoHolder::League(rules->leagueId),
                                    Item::ForPlaces(rules->conditions.league, LeagueMode::offlineLeague),
                                    Item::ForPlaces(rules->conditions.knockout, LeagueMode::offlineKnockout)});
        }
    }
    view.match = Item::ForResults(GameValues::Get().normalMatchPoints);
    view.vsMode = Item::ForResults(GameValues::Get().vsPoints);
}
