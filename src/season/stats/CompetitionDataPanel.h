#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

/// Says which competition is on show: its kind, which decides the sections on offer, its title and its pictures.
class CompetitionDataPanel : public SceneSingleton<CompetitionDataPanel> {
public:
    struct View {
        bool league = false;
        bool knockout = false;
        bool tournament = false;
        QString title;
        QString logo;
        QString trophyIcon;
    } view;

    CompetitionDataPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
};

BOOST_DESCRIBE_STRUCT(CompetitionDataPanel::View, (), (league, knockout, tournament, title, logo, trophyIcon))
BOOST_DESCRIBE_STRUCT(CompetitionDataPanel, (), ())
