#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// One of the ten cards.
struct Pack10XItemShowContent {
    PlayerCardController cardController;
    QColor light;
    bool isRare = false;
    /// Whether it is still covered.
    bool maskObject = true;
    /// The strongest of the rarest, once all have been turned.
    bool isBest = false;
};
BOOST_DESCRIBE_STRUCT(Pack10XItemShowContent, (), (cardController, light, isRare, maskObject, isBest))

/// Reveals ten new players, as covered cards that the user turns one by one.
class PackOpenManager10X : public SceneSingleton<PackOpenManager10X> {
public:
    struct View {
        bool panel = false;
        bool backButton = false;
        QString wrapper;
        /// Whether the foil has burst and the cards lie on the table.
        bool isDealt = false;
        bool isAllTurned = false;
        std::vector<Pack10XItemShowContent> cards;
    } view;

    PackOpenManager10X();

    void Active(const std::vector<PlayerPtr>& players, const QString& wrapper);
    void Uncover(int index);
    /// Turns the cards that are left, one after another.
    Task<> UncoverAll();
    void Close();

private:
    Task<> Deal();
    void CelebrateBest();

    TaskScope _animator;
};
BOOST_DESCRIBE_STRUCT(PackOpenManager10X::View, (), (panel, backButton, wrapper, isDealt, isAllTurned, cards))
BOOST_DESCRIBE_STRUCT(PackOpenManager10X, (), (Uncover, UncoverAll, Close))
