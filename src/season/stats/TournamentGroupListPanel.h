#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/stats/StandingRowUI.h"

struct TournamentGroup {
    QString name;
    std::vector<StandingRowUI> rows;
};

/// The tables of a tournament's groups.
class TournamentGroupListPanel : public SceneSingleton<TournamentGroupListPanel> {
public:
    struct View {
        std::vector<TournamentGroup> groups;
        TournamentGroup userGroup;
    } view;

    TournamentGroupListPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
};

BOOST_DESCRIBE_STRUCT(TournamentGroup, (), (name, rows))
BOOST_DESCRIBE_STRUCT(TournamentGroupListPanel::View, (), (groups, userGroup))
BOOST_DESCRIBE_STRUCT(TournamentGroupListPanel, (), ())
