#pragma once

#include "club/gameplan/Formation.h"
#include "club/player/PlayerCardController.h"

/// A starter's card on its spot. LineUpPitch.qml draws a list of these.
struct BoardCard {
    PlayerCardController card;
    FormationSpot spot;

    /// The starters, given in slot order, each with the position of his slot and his overall there.
    static std::vector<BoardCard> Eleven(const std::vector<PlayerPtr>& starters, const Formation& layout,
                                         PlayerCardOptions options = {});
};

BOOST_DESCRIBE_STRUCT(BoardCard, (), (card, spot))
