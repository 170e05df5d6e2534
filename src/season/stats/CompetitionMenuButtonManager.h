#pragma once

#include "engine/scene/SceneSingleton.h"

#include <boost/describe/class.hpp>

struct CompetitionMenuButtonItem {
    QString key; ///< The competition's id.
    QString text;
    QString picture;
};

/// The menu of the season's competitions, which picks the one whose tables, scorers and brackets are shown.
class CompetitionMenuButtonManager : public SceneSingleton<CompetitionMenuButtonManager> {
public:
    struct View {
        std::vector<CompetitionMenuButtonItem> items;
        QString current;
    } view;

    CompetitionMenuButtonManager();

    /// Rebuilds the menu and shows the picked competition as it now stands.
    void Refresh();

    /// An id that is not active picks the first competition.
    void Select(const QString& competitionId);
};

BOOST_DESCRIBE_STRUCT(CompetitionMenuButtonItem, (), (key, text, picture))
BOOST_DESCRIBE_STRUCT(CompetitionMenuButtonManager::View, (), (items, current))
BOOST_DESCRIBE_STRUCT(CompetitionMenuButtonManager, (), (Refresh, Select))
