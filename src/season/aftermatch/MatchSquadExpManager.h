#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"
#include "season/aftermatch/SeasonRewards.h"

/// One starter on the experience panel.
struct MatchSquadExpItem {
    PlayerCardController card;
    int gain = 0;
    int currentXP = 0;
    int neededXP = 0;
    int currentLevel = 0;
    bool hasLeveledUp = false;
};

/// The panel that follows a match: what it paid, and each starter's experience counting up by his gain.
class MatchSquadExpManager : public SceneSingleton<MatchSquadExpManager> {
public:
    struct View {
        bool panel = false;
        int matchExp = 0;
        int coin = 0;
        int ttoken = 0;
        /// By role; empty without a training coach.
        std::vector<int> trainingCoachExp;
        std::vector<MatchSquadExpItem> playersList;
    } view;

    /// The panel has been closed: the match and what it paid have been seen.
    static inline Event<> OnClosed;

    /// Call it before the starters are given the experience: the count begins at what they have now.
    void Initialize(const SeasonRewards::MatchReward& reward);
    void Active();
    void Close();

private:
    struct Starter {
        Player before;
        int gain = 0;
    };

    Task<> AnimateXP();
    /// Shows that share of each gain.
    void UpdateUI(float share);

    std::vector<Starter> _starters;
    TaskScope _countUp;
};

BOOST_DESCRIBE_STRUCT(MatchSquadExpItem, (), (card, gain, currentXP, neededXP, currentLevel, hasLeveledUp))
BOOST_DESCRIBE_STRUCT(MatchSquadExpManager::View, (), (panel, matchExp, coin, ttoken, trainingCoachExp, playersList))
BOOST_DESCRIBE_STRUCT(MatchSquadExpManager, (), (Close))
