#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// How far a reveal has come: the foil trembles and bursts, three clues follow, and then the card.
BOOST_DEFINE_ENUM_CLASS(RevealStage, Wrapper, Burst, Nation, Position, Club, Card)

/// Reveals one new player, whether he came from a pack or from a fuse.
class PackOpenManager : public SceneSingleton<PackOpenManager> {
public:
    /// How long the foil trembles, as RevealWrapper.qml and its sound have it.
    static constexpr double WrapperSeconds = 1.8;

    struct View {
        bool panel = false;
        bool skipButton = false;
        bool backButton = false;
        RevealStage stage = RevealStage::Wrapper;
        /// The colour of the stadium's lights, which climbs a rarity at each stage until it reaches the player's.
        QColor light = Qt::white;
        QString wrapper;
        PlayerCardController cardController;
        QString countryFlag;
        QString teamLogo;
        QString pos;
        // The captions of the clues.
        QString nationName;
        QString roleName;
        QString teamName;
        QString type;
        QColor typeColor;
        QString playerName;
        int maxOverall = 0;
        /// Whether the card is rare enough for a shower of confetti and a roar.
        bool isRare = false;
    } view;

    PackOpenManager();

    /// `wrapper` is the picture that bursts open.
    void Active(const Player& player, const QString& wrapper = "reveal/card-back");
    void Skip();
    void Close();

private:
    void Enter(RevealStage stage);
    Task<> PlayClues();
    Task<> ShowCard(double secondsUntilBack);

    TaskScope _animator;
};
BOOST_DESCRIBE_STRUCT(PackOpenManager::View, (),
                      (panel, skipButton, backButton, stage, light, wrapper, cardController, countryFlag, teamLogo, pos,
                       nationName, roleName, teamName, type, typeColor, playerName, maxOverall, isRare))
BOOST_DESCRIBE_STRUCT(PackOpenManager, (), (Skip, Close))
