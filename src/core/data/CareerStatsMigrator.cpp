/*
 * Fills an empty career from the older totals and uploads the result. The account must already be
 * in DataManager::data, where the lines stay even when the upload fails.
 */
#include "core/data/CareerStatsMigrator.h"

#include "core/data/CareerStatsConverter.h"
#include "core/data/DataManager.h"
#include "net/records/EndMatchRecords.h"
#include "net/requests/Requests.h"

namespace {

/// The end-of-match upload, with nothing in it but the career.
Task<> SaveMigrationCareer(UserCareerStats stats)
{
    const EndMatchDataStruct upload{.careerStats = PlainJson::Write(stats)};
    if (!co_await RequestToUpdatePlayerDataAfterEndMatchV6::RequestJson(Json::Write(upload)))
        DataManager::OnError.Raise();
}

} // namespace

Task<> CareerStatsMigrator::TryMigrate()
{
    UserCareerStats& stats = DataManager::data->careerStats.stats;
    if (!stats.Entries.empty())
        co_return;
    stats.Entries = CareerStatsConverter::Convert(DataManager::data->userGameplayData.gameplay).Entries;
    // Without a title there are no lines, so nothing is sent and a later load converts again.
    if (!stats.Entries.empty())
        co_await SaveMigrationCareer(stats);
}
