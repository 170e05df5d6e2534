#pragma once

#include "core/model/CompactMatchData.h"
#include "core/model/CompetitionEnums.h"
#include "core/util/DictionaryWrapper.h"

/// A pre-match analysis: what the opponent plays, and the advised answer as display text.
struct AnalyzeData {
    CompetitionType leagueMode = CompetitionType::League;
    CompactMatchData match;
    int overall = 0;
    FormationType formation = {};
    TacticType tactic = {};
    QString sugForm;
    QString sugTactic;
    /// When the analysis is complete, in ticks.
    std::int64_t timer = 0;
};
BOOST_DESCRIBE_STRUCT(AnalyzeData, (), (leagueMode, match, overall, formation, tactic, sugForm, sugTactic, timer))

/// By `CompactMatchData::MatchUniqueId`. Kept on the device only.
struct AnalyzedMatches {
    DictionaryWrapper<QString, AnalyzeData> list;
};
BOOST_DESCRIBE_STRUCT(AnalyzedMatches, (), (list))
