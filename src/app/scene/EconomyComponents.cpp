/*
 * Creates the shop, transfer, advert and pack components. This is the eighth of the ten groups, so
 * ResourceManager from the account group and TapsellManager from the shell group are already in
 * the scene.
 */
#include "app/scene/GameScene.h"

#include "economy/packs/BannerManagerPack.h"
#include "economy/packs/PackManager.h"
#include "economy/packs/PackOpenWatchAdsService.h"
#include "economy/packs/PackViewer.h"
#include "economy/reveal/PackOpenManager.h"
#include "economy/reveal/PackOpenManager10X.h"
#include "economy/shop/GameMenuActivator.h"
#include "economy/shop/NoEnofCoinManager.h"
#include "economy/shop/ShopAlerts.h"
#include "economy/shop/ShopManagerExtras.h"
#include "economy/shop/ShopManagerOtherCurrency.h"
#include "economy/shop/ShopMenuManager.h"
#include "economy/transfers/TransferWindowsManager.h"
#include "engine/scene/Scene.h"

void AddEconomyComponents(Scene& scene)
{
    scene.Add<ShopMenuManager>();
    scene.Add<GameMenuActivator>();
    scene.Add<ShopManagerOtherCurrency>();
    scene.Add<ShopManagerExtras>();
    scene.Add<NoEnofCoinManager>();
    scene.Add<TransferWindowsManager>();

    // The four ad managers and the four alerts below them follow the same order: gems, coins,
    // TTokens, analyze tokens.
    scene.Add<GemAdManager>();
    scene.Add<CoinAdManager>();
    scene.Add<TTokenAdManager>();
    scene.Add<AnalyzeTokenAdManager>();
    scene.Add<ShopGemAlert>();
    scene.Add<ShopCoinAlert>();
    scene.Add<ShopTTokenAlert>();
    scene.Add<ShopAnalyzeTokenAlert>();

    scene.Add<PackManager>();
    scene.Add<PackViewer>();
    scene.Add<PackOpenWatchAdsService>();
    scene.Add<BannerManagerPack>();
    // PackOpenManager and PackOpenManager10X are separate components, so both need a line.
    scene.Add<PackOpenManager>();
    scene.Add<PackOpenManager10X>();
}
