#pragma once

#include "club/player/PlayerCardController.h"
#include "economy/packs/PackImageHolder.h"

/// The chance of one rarity.
struct PackRarity {
    QString name;
    QColor color;
    int percent = 0;
};
BOOST_DESCRIBE_STRUCT(PackRarity, (), (name, color, percent))

/// One pack's card on the pack screen.
struct PackController {
    QString id;
    PackBackground background;
    QString wrapper;
    QString cardName;
    QString cardType;
    std::vector<PlayerCardController> players;
    /// Only those that can come.
    std::vector<PackRarity> rarities;
    QString timer;

    QString totalPlayer;
    /// Empty unless the pack is limited.
    QString maxPurchaseNoticTxt;
    bool isUpcoming = false;

    // The buttons, each of which 0 hides: the free chances left, the two prices, and the videos for an opening.
    int freeChances = 0;
    int price = 0;
    int priceX10 = 0;
    int watchAds = 0;

    static PackController Of(const Pack& pack);
    /// Brings the counts and the buttons up to the user's progress.
    void InitializeButtons(const Pack& pack);
};
BOOST_DESCRIBE_STRUCT(PackController, (),
                      (id, background, wrapper, cardName, cardType, players, rarities, timer, totalPlayer,
                       maxPurchaseNoticTxt, isUpcoming, freeChances, price, priceX10, watchAds))
