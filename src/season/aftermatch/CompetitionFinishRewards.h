#pragma once

#include "engine/scene/SceneSingleton.h"
#include "season/competitions/Competition.h"

#include <boost/describe/class.hpp>

/// Announces the user's final place in a competition and its rewards, and then hands over to the experience panel.
class CompetitionFinishRewards : public SceneSingleton<CompetitionFinishRewards> {
public:
    struct View {
        bool panel = false;
        bool isChampion = false;
        QString trophyIcon;
        QString leagueIcon;
        QString trophyName;
        int gemReward = 0;
        int ttokenReward = 0;
    } view;

    CompetitionFinishRewards();

    /// With no competition, the experience panel opens at once.
    void Active(const std::shared_ptr<Competition>& competition);
    void Done();
};

BOOST_DESCRIBE_STRUCT(CompetitionFinishRewards::View, (),
                      (panel, isChampion, trophyIcon, leagueIcon, trophyName, gemReward, ttokenReward))
BOOST_DESCRIBE_STRUCT(CompetitionFinishRewards, (), (Done))
