#pragma once

#include "club/fuse/BoosterFuseSelectPlayerManager.h"

/// The panel in which three like cards are given up to open a player's next booster slot.
class BoosterFuseManager : public SceneSingleton<BoosterFuseManager> {
public:
    struct View {
        bool panel = false;
        PlayerCardController mainCard;
        /// What the three cards must share with the main player.
        QString cardType;
        int maxOverall = 0;
        bool submitButton = false;
    } view;

    explicit BoosterFuseManager(BoosterFuseSelectPlayerManager& picker);

    void SetTargetPlayer(const Player& target);
    void Close() { view.panel = false; }
    Task<> SubmitFuse();

private:
    BoosterFuseSelectPlayerManager& _picker;
};

BOOST_DESCRIBE_STRUCT(BoosterFuseManager::View, (), (panel, mainCard, cardType, maxOverall, submitButton))
BOOST_DESCRIBE_STRUCT(BoosterFuseManager, (), (Close, SubmitFuse))
