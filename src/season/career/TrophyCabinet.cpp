/*
 * Builds the trophy cabinet from the career record. Of makes one shelf per competition type, Shelf
 * looks up the titles of each listed competition, and Setup adds the trophy and the name.
 */
#include "season/career/TrophyCabinet.h"

#include "engine/reflect/EnumParser.h"
#include "season/career/CompetitionListProvider.h"
#include "season/reference/CompetitionLogoHolder.h"
#include "season/reference/LeagueNameHelper.h"

namespace {

std::vector<CareerStatsEntryUI> Shelf(const UserCareerStats& stats, CompetitionType type, const auto& competitions)
{
    return Map(competitions, [&](auto competition) {
        // The enumerator's name is the key of the career line, so renaming an enumerator would cut
        // it off from titles already stored.
        const QString id = EnumName(competition);
        const CompetitionStatEntry* line =
            FindIf(stats.Entries, [&](const auto& entry) { return entry.Type == type && entry.CompetitionId == id; });
        return CareerStatsEntryUI::Setup(type, id, line ? line->Titles : 0);
    });
}

} // namespace

CareerStatsEntryUI CareerStatsEntryUI::Setup(CompetitionType type, const QString& competitionId, int titleCount)
{
    return {CompetitionLogoHolder::GetTrophy(type, competitionId), LeagueNameHelper::Get(type, competitionId),
            titleCount};
}

TrophyCabinet TrophyCabinet::Of(const UserCareerStats& stats)
{
    // The three shelves have the same type, so the compiler would not notice if their order
    // stopped matching the fields.
    return {Shelf(stats, CompetitionType::League, CompetitionListProvider::GetOrderedLeagues()),
            Shelf(stats, CompetitionType::Knockout, CompetitionListProvider::GetOrderedCups()),
            Shelf(stats, CompetitionType::Tournament, CompetitionListProvider::GetOrderedTournaments())};
}
