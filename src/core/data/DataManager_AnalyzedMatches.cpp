/*
 * Keeps the analyses in the account on the device, and writes the save file after each change.
 */
#include "core/data/DataManager_AnalyzedMatches.h"

#include "core/data/DataManager.h"

void DataManager_AnalyzedMatches::Create(const QString& key, const AnalyzeData& data)
{
    DataManager::data->analyzedMatches.list.SetValue(key, data);
    DataManager::Save(true);
}

// The pointer leads into the current account, which a load replaces, so fetch it again after a
// `co_await`.
AnalyzeData* DataManager_AnalyzedMatches::GetAnalyze(const QString& key)
{
    return DataManager::data->analyzedMatches.list.TryGetValue(key);
}

void DataManager_AnalyzedMatches::SetTimer(const QString& key, std::int64_t time)
{
    if (AnalyzeData* analysis = GetAnalyze(key)) {
        analysis->timer = time;
        DataManager::Save(true);
    }
}

void DataManager_AnalyzedMatches::Clear()
{
    // An empty list needs no write to the file.
    if (DataManager::data->analyzedMatches.list.Items.empty())
        return;
    DataManager::data->analyzedMatches = {};
    DataManager::Save(true);
}
