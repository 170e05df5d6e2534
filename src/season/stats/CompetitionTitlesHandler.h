#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

/// The name and the pictures of the competition on show, which all its sections share.
class CompetitionTitlesHandler : public SceneSingleton<CompetitionTitlesHandler> {
public:
    struct View {
        QString competitionData;
        QString logo;
        QString trophyIcon;
    } view;

    CompetitionTitlesHandler();

private:
    void Show(const std::shared_ptr<Competition>& competition);
};

BOOST_DESCRIBE_STRUCT(CompetitionTitlesHandler::View, (), (competitionData, logo, trophyIcon))
BOOST_DESCRIBE_STRUCT(CompetitionTitlesHandler, (), ())
