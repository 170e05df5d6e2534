/*
 * Builds the badges by walking the playable leagues in their given order and looking up three
 * trophy counts for each in the offline leaderboard data.
 */
#include "shell/account/ProfileBadgeManager.h"

#include "core/data/CareerStatsConverter.h"
#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

std::vector<ProfileBadgeItem_Leaderboard> ProfileBadgeManager::Badges(const GameplayStruct& data)
{
    return Map(CompetitionListProvider::GetPlayableLeagues(), [&](LeagueType league) {
        // The league's enum name is the key of the counts, as it is of the logo; the `season`
        // field is filled from the "Lifetime" period.
        const auto wins = [&](const QString& period) {
            return CareerStatsConverter::GetTrophyCount(data.offlineLeaderboard, period, EnumName(league));
        };
        return ProfileBadgeItem_Leaderboard{
            .name = LeagueNameHelper::GetLeagueName(league),
            .logo = CompetitionLogoHolder::League(EnumName(league)),
            .weekly = wins("Weekly"),
            .monthly = wins("Monthly"),
            .season = wins("Lifetime"),
        };
    });
}
