#pragma once

#include "core/model/Career.h"
#include "core/model/UserGameplayData.h"

/// Older accounts have account-wide totals and trophy counts in place of a career. This makes career lines of them.
class CareerStatsConverter {
public:
    using Trophies = DictionaryWrapper<QString, GameplayStruct_Trophies>;

    /// One line for each competition that was ever won, with the totals shared out by titles. None without a title. The
    /// totals are first cut down to what they can be of one another: results within the matches, goals within what
    /// the matches hold.
    static UserCareerStats Convert(const GameplayStruct& gameplay);

    /// The counter of the league named `fieldName` under a mode's name; 0 when there is none.
    static int GetTrophyCount(const Trophies& dict, const QString& key, const QString& fieldName);

    /// A line's awards: a league's under its own name, a cup's under the leagues that play it.
    static int CountAwards(const Trophies& awards, const CompetitionStatEntry& entry);

    static CupType GetCupForLeague(LeagueType leagueType);

    /// Makes a counter add up to the total, taking from or giving to the lines with the most titles first.
    static void AdjustRounding(int CompetitionStatEntry::* field, std::vector<CompetitionStatEntry>& entries,
                               int trueTotal);
};
