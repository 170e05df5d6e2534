#pragma once

#include "core/model/DataStruct.h"

/// The stored pre-match analyses. Only the device keeps them, so every change is saved at once.
class DataManager_AnalyzedMatches {
public:
    /// Replaces an analysis with the same key.
    static void Create(const QString& key, const AnalyzeData& data);

    /// The stored record itself, or null.
    static AnalyzeData* GetAnalyze(const QString& key);

    static void SetTimer(const QString& key, std::int64_t time);

    static void Clear();
};
