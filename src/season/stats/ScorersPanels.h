/*
 * Declares two panels that differ only in what they count, and the row and view types they share.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/stats/TeamBadge.h"

struct ScorerRowUI {
    // Counts from 1 in list order.
    int rank = 0;
    QString portrait;
    QString playerName;
    TeamBadge team;
    // Goals or assists, depending on the panel that holds the row.
    int count = 0;
};

/// The best players of a competition by one count.
struct ScorersView {
    // Empty when there is no competition to show.
    std::vector<ScorerRowUI> rows;
};

class GoalScorersPanel : public SceneSingleton<GoalScorersPanel> {
public:
    ScorersView view;

    GoalScorersPanel();
};

class AssistProvidersPanel : public SceneSingleton<AssistProvidersPanel> {
public:
    ScorersView view;

    AssistProvidersPanel();
};

BOOST_DESCRIBE_STRUCT(ScorerRowUI, (), (rank, portrait, playerName, team, count))
BOOST_DESCRIBE_STRUCT(ScorersView, (), (rows))
BOOST_DESCRIBE_STRUCT(GoalScorersPanel, (), ())
BOOST_DESCRIBE_STRUCT(AssistProvidersPanel, (), ())
