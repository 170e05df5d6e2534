#pragma once

#include "club/player/PlayerCardController.h"
#include "engine/scene/SceneSingleton.h"

/// One of the ten cards.
struct Pack10XItemShowContent {
    PlayerCardController cardController;
    QColor typeColor;
    bool isRare = false;
    /// Whether it is still covered.
    bool maskObject = true;
};
BOOST_DESCRIBE_STRUCT(Pack10XItemShowContent, (), (cardController, typeColor, isRare, maskObject))

/// Reveals ten new players, as covered cards that the user turns one by one.
class PackOpenManager10X : public SceneSingleton<PackOpenManager10X> {
public:
    struct View {
        bool panel = false;
        bool backButton = false;
        QString wrapper;
        /// Whether the foil has burst and the cards lie on the table.
        bool isDealt = false;
        std::vector<Pack10XItemShowContent> cards;
    } view;

    PackOpenManager10X();

    void Active(const std::vector<PlayerPtr>& players, const QString& wrapper);
    void Uncover(int index);
    void Close();

private:
    Task<> Deal();

    TaskScope _animator;
};
BOOST_DESCRIBE_STRUCT(PackOpenManager10X::View, (), (panel, backButton, wrapper, isDealt, cards))
BOOST_DESCRIBE_STRUCT(PackOpenManager10X, (), (Uncover, Close))
