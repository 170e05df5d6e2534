#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// How far a reveal has come: the foil trembles and bursts, three clues follow, and then the card.
BOOST_DEFINE_ENUM_CLASS(RevealStage, Wrapper, Nation, Position, Club, Card)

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
        QString wrapper;
        PlayerCardController cardController;
        QString countryFlag;
        QString teamLogo;
        QString pos;
        QString type;
        QColor typeColor;
        QString playerName;
        /// Whether the card is rare enough for a shower of confetti and a roar.
        bool isRare = false;
    } view;

    PackOpenManager();

    /// `wrapper` is the picture that bursts open.
    void Active(const Player& player, const QString& wrapper = "reveal/card-back");
    void Skip();
    void Close();

private:
    Task<> PlayClues();
    Task<> ShowCard(double secondsUntilBack);

    TaskScope _animator;
};
BOOST_DESCRIBE_STRUCT(PackOpenManager::View, (),
                      (panel, skipButton, backButton, stage, wrapper, cardController, countryFlag, teamLogo, pos, type,
                       typeColor, playerName, isRare))
BOOST_DESCRIBE_STRUCT(PackOpenManager, (), (Skip, Close))

inline bool IsRare(PlayerType rarity)
{
    return rarity >= PlayerType::Epic;
}
