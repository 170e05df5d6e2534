#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

/// Says which kind of competition is on show, which decides the sections on offer.
class CompetitionDataPanel : public SceneSingleton<CompetitionDataPanel> {
public:
    struct View {
        bool league = false;
        bool knockout = false;
        bool tournament = false;
    } view;

    CompetitionDataPanel();

private:
    void Refresh(const std::shared_ptr<Competition>& competition);
};

BOOST_DESCRIBE_STRUCT(CompetitionDataPanel::View, (), (league, knockout, tournament))
BOOST_DESCRIBE_STRUCT(CompetitionDataPanel, (), ())
