#pragma once

#include "core/model/Progress.h"
#include "core/players/DropRate.h"
#include "engine/time/DateTime.h"
#include "net/records/JobRequest.h"

/// The four ways of opening a pack.
BOOST_DEFINE_ENUM_CLASS(PackPriceType, X1, X10, Free, watchAd)

struct PackQuantity {
    /// The free openings that each user gets.
    int freeChance = 0;
    bool isLimited = false;
    /// The openings that each user may make of a limited pack. Ten players at once count as one.
    int maxPurchase = 0;
};
BOOST_DESCRIBE_STRUCT(PackQuantity, (), (freeChance, isLimited, maxPurchase))

struct PackPlayer {
    QString id;
    QString role;
    QString cardType;
};
BOOST_DESCRIBE_STRUCT(PackPlayer, (), (id, role, cardType))

/// An entry of the configuration's section "pack", with the rules that the game and the server share.
struct Pack {
    static constexpr int TenPlayers = 10;

    QString id;
    QString cardName;
    QString cardType;
    /// Without it, each player comes once and the pack then sells out.
    bool canDuplicate = false;
    /// In gems, for one player and for ten. A price of 0 is not on offer.
    int price = 0;
    int priceX10 = 0;
    /// The videos that earn one opening; 0 for none.
    int watchAds = 0;
    PackQuantity quantity;
    DropRate dropRates;
    std::int64_t startDate = 0;
    std::int64_t expireDate = 0;
    QString backgroundColor;
    /// A picture's address or, with `hasLocalBg`, the name of a built-in one.
    QString backgroundUrl;
    bool deactiveUntilStart = false;
    bool deactiveAfterCompelete = false;
    bool hasLocalBg = false;
    std::vector<PackPlayer> players;

    static int Amount(PackPriceType priceType) { return priceType == PackPriceType::X10 ? TenPlayers : 1; }

    bool IsOnSale(DateTime now) const { return startDate < now.ticks && now.ticks < expireDate; }
    /// The welcome pack's free chance gives ten players, and travels as a ten-player purchase.
    bool IsFreeChanceTenfold() const { return id.contains("starter_2"); }
    int GetPackPriceInt(PackPriceType priceType) const;
    /// The players that it can still give to someone with that progress, which may be null.
    std::vector<PackPlayer> Available(const PackProgress* progress) const;
    /// The payload that asks for an opening. Its price is an integrity value, which the server derives again.
    JobRequest<QString> Order(PackPriceType priceType) const;
};
BOOST_DESCRIBE_STRUCT(Pack, (),
                      (id, cardName, cardType, canDuplicate, price, priceX10, watchAds, quantity, dropRates, startDate,
                       expireDate, backgroundColor, backgroundUrl, deactiveUntilStart, deactiveAfterCompelete,
                       hasLocalBg, players))
