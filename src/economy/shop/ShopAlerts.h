#pragma once

#include "economy/shop/ShopAdManager.h"
#include "shell/notices/AlertBase.h"

/// The badge of a shop tab whose free card can be claimed.
template <class Card>
struct ShopAlert : AlertBase {
    ShopAlert() : AlertBase(Card::OnFreeTokenReady) {}
};

struct ShopGemAlert : ShopAlert<GemAdManager> {};
struct ShopCoinAlert : ShopAlert<CoinAdManager> {};
struct ShopTTokenAlert : ShopAlert<TTokenAdManager> {};
struct ShopAnalyzeTokenAlert : ShopAlert<AnalyzeTokenAdManager> {};
BOOST_DESCRIBE_STRUCT(ShopGemAlert, (), ())
BOOST_DESCRIBE_STRUCT(ShopCoinAlert, (), ())
BOOST_DESCRIBE_STRUCT(ShopTTokenAlert, (), ())
BOOST_DESCRIBE_STRUCT(ShopAnalyzeTokenAlert, (), ())
