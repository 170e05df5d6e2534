#pragma once

#include "core/util/Countdown.h"
#include "economy/shop/ShopRules.h"
#include "engine/scene/SceneSingleton.h"

/// The card of one offer.
struct ShopManagerOtherItem {
    QString id;
    ResourceType resType = ResourceType::Coin;
    ResourceType costType = ResourceType::Gem;
    int price = 0;
    int totalValue = 0;
    QString picture;
    /// What is left of a timed kind's cool-down; empty when it can be bought.
    QString timerText;

    bool CanClick() const { return timerText.isEmpty(); }
};
BOOST_DESCRIBE_STRUCT(ShopManagerOtherItem, (), (id, resType, costType, price, totalValue, picture, timerText))

/// The offers of the shop's open tab, and their purchase: coins and tokens for gems, and timed booster and skill
/// tokens for coins.
class ShopManagerOtherCurrency : public SceneSingleton<ShopManagerOtherCurrency> {
public:
    struct View {
        std::vector<ShopManagerOtherItem> items;
    } view;

    ShopManagerOtherCurrency();

    /// A tap on a card: checks the balance and the cool-down, and asks for confirmation.
    void TryPurchase(int index);

private:
    void ShowOffers();
    void CountDown(ResourceType resType);
    Task<> Purchase(ShopGoods goods, QString id);

    std::map<ResourceType, Countdown> _cooldowns;
};
BOOST_DESCRIBE_STRUCT(ShopManagerOtherCurrency::View, (), (items))
BOOST_DESCRIBE_STRUCT(ShopManagerOtherCurrency, (), (TryPurchase))
