#pragma once

#include "core/model/Career.h"
#include "core/model/UserGameplayData.h"
#include "engine/tasks/Task.h"

/// Older accounts have account-wide totals and trophy counts in place of a career. This makes career lines of them.
class CareerStatsMigrator {
public:
    using Trophies = DictionaryWrapper<QString, GameplayStruct_Trophies>;

    /// Stores and uploads the user's lines, unless the career already has some.
    static Task<> TryMigrate();

    /// One line for each competition that was ever won, with the totals shared out by titles. None without a title.
    static std::vector<CompetitionStatEntry> Split(const GameplayStruct& gameplay);

    /// The counter of the league named `fieldName` under a mode's name; 0 when there is none.
    static int GetTrophyCount(const Trophies& dict, const QString& key, const QString& fieldName);

    static CupType GetCupForLeague(LeagueType leagueType);

    /// Makes a counter add up to the total, taking from or giving to the lines with the most titles first.
    static void AdjustRounding(int CompetitionStatEntry::* field, std::vector<CompetitionStatEntry>& entries,
                               int trueTotal);
};
