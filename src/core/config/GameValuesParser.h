#pragma once

#include "core/model/PlayerEnums.h"
#include "engine/base/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <optional>

BOOST_DEFINE_ENUM_CLASS(AdType, Tapsell, Adivery)

struct SocialItemDto {
    bool isActive = false;
    QString name;
    QString address;
};
BOOST_DESCRIBE_STRUCT(SocialItemDto, (), (isActive, name, address))

struct SocialDTO {
    SocialItemDto telegram;
    SocialItemDto instagram;
    SocialItemDto rubika;
    SocialItemDto bale;
    SocialItemDto website;
    SocialItemDto email;
    SocialItemDto support;
};
BOOST_DESCRIBE_STRUCT(SocialDTO, (), (telegram, instagram, rubika, bale, website, email, support))

/// For each rarity, the experience that leads from each level to the next.
struct PlayerUpgradeCostsDto {
    std::vector<int> Standard;
    std::vector<int> Premium;
    std::vector<int> Special;
    std::vector<int> Epic;
    std::vector<int> Legendary;
    std::vector<int> Icons;

    /// The top level costs what the one before it does. 0 when no cost is configured.
    int Cost(PlayerType type, int level) const;
};
BOOST_DESCRIBE_STRUCT(PlayerUpgradeCostsDto, (), (Standard, Premium, Special, Epic, Legendary, Icons))

/// The factors of a card's selling price.
struct SellPlayerMultiplierDto {
    int Base = 0;
    double Standard = 0;
    double Premium = 0;
    double Special = 0;
    double Epic = 0;
    double Legendary = 0;
    double Icons = 0;
};
BOOST_DESCRIBE_STRUCT(SellPlayerMultiplierDto, (), (Base, Standard, Premium, Special, Epic, Legendary, Icons))

/// The tuning of free rewards, fusing, analysis and adverts. Times are in minutes.
struct RewardValues {
    int inviteReward = 0;
    int inviteLimit = 0;

    int shopFreeGemReward = 0;
    int shopFreeGemLimit = 0;
    int shopFreeGemTime = 0;
    int shopFreeCoinReward = 0;
    int shopFreeCoinLimit = 0;
    int shopFreeCoinTime = 0;
    int shopFreeTTokenReward = 0;
    int shopFreeTTokenLimit = 0;
    int shopFreeTTokenTime = 0;
    int shopFreeAnalyzeTokenReward = 0;
    int shopFreeAnalyzeTokenLimit = 0;
    int shopFreeAnalyzeTokenTime = 0;

    int fuseBasePercent = 0;
    int fuseBoost1Percent = 0;
    int fuseBoost2Percent = 0;
    int fuseBoost1Price = 0;
    int fuseBoost2Price = 0;
    double packChanceMultiplier = 0;

    int analyzeTime = 0;
    int basicAnalyzeCost = 0;
    int advanceAnalyzeCost = 0;
    int proAnalyzeCost = 0;
    int finishAnalyzCost = 0;
    int freeAnalyzeTokenTime = 0;

    int changeDataCost = 0;
    int packResetTime = 0;
    int adsLimit = 0;
    std::optional<AdType> adType;
    /// The chance that a session's videos come from Adivery.
    int adTypePercent = 0;
    int reOpenChangeProfileDataCost = 0;
};
BOOST_DESCRIBE_STRUCT(RewardValues, (),
                      (inviteReward, inviteLimit, shopFreeGemReward, shopFreeGemLimit, shopFreeGemTime,
                       shopFreeCoinReward, shopFreeCoinLimit, shopFreeCoinTime, shopFreeTTokenReward,
                       shopFreeTTokenLimit, shopFreeTTokenTime, shopFreeAnalyzeTokenReward, shopFreeAnalyzeTokenLimit,
                       shopFreeAnalyzeTokenTime, fuseBasePercent, fuseBoost1Percent, fuseBoost2Percent, fuseBoost1Price,
                       fuseBoost2Price, packChanceMultiplier, analyzeTime, basicAnalyzeCost, advanceAnalyzeCost,
                       proAnalyzeCost, finishAnalyzCost, freeAnalyzeTokenTime, changeDataCost, packResetTime, adsLimit,
                       adType, adTypePercent, reOpenChangeProfileDataCost))

/// The cipher keys, the energy rules, the feature switches and the network settings.
struct ServiceValues {
    /// The key of the save file.
    QString dataKey;
    /// The Base64 key of the players database and of the running match's snapshot.
    QString playerParseDataKey;

    int energyMax = 0;
    int energyRefillTime = 0;
    int offlineLeagueEnergyCost = 0;
    int onlineVsEnergyCost = 0;
    int energyRefillCost = 0;
    std::vector<int> energyRefillCosts;
    int maxFillPerDay = 0;

    bool leaderboardHistoryMonthlyShowSpecialReward = false;
    bool leaderboardHistoryLifetimeShowSpecialReward = false;
    /// Whether the cup of national teams joins each season.
    bool activeOfflineLeague = false;
    bool activeOnlineVs = false;

    int maxRetry = 0;
    /// The server's address, which counts only while `maxRetry` is 0.
    QString finalAddress;
    /// In seconds.
    int timeout = 0;
    int maxRequestCount = 0;
};
BOOST_DESCRIBE_STRUCT(ServiceValues, (),
                      (dataKey, playerParseDataKey, energyMax, energyRefillTime, offlineLeagueEnergyCost,
                       onlineVsEnergyCost, energyRefillCost, energyRefillCosts, maxFillPerDay,
                       leaderboardHistoryMonthlyShowSpecialReward, leaderboardHistoryLifetimeShowSpecialReward,
                       activeOfflineLeague, activeOnlineVs, maxRetry, finalAddress, timeout, maxRequestCount))

/// The configuration entry "GameValues".
struct GameValuesParser : RewardValues, ServiceValues {
    // Squad capacity: places for each purchase, the most purchases, and the price of each in turn.
    int incFormPerPurchase = 0;
    int incFormTotalPurchase = 0;
    int incFormPrice = 0;
    std::vector<int> incFormPrices;

    // Points for a win, a draw and a loss.
    std::vector<int> vsPoints;
    std::vector<int> normalMatchPoints;
    std::vector<int> tournamentPoints;
    int vsModeStartMatchDelay = 0;

    bool nowruzActive = false;
    bool minigameBannerActive = false;
    int minigameCounter = 0;
    QString minigameRewardCode;
    QString minigameBannerUrl;

    int boosterRandomCost = 0;
    int boosterSlotMax = 0;
    std::vector<int> boosterSlotCost;
    int skillRandomCost = 0;
    int skillSlotMax = 0;
    std::vector<int> skillSlotCost;
    bool icon2Active = false;
    bool activeShopBoosterMenu = false;
    bool activeShopSkillMenu = false;

    SocialDTO socials;
    PlayerUpgradeCostsDto playerUpgradeCosts;
    SellPlayerMultiplierDto sellPlayerMultiplier;
    int analyseMatchCost = 0;
    /// Coins, by the card's `max_overall`.
    OrderedMap<int> TransferWindowsPlayerPrices;
    int legendaryFuseBasePrice = 0;
    int legendaryFuseMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(GameValuesParser, (RewardValues, ServiceValues),
                      (incFormPerPurchase, incFormTotalPurchase, incFormPrice, incFormPrices, vsPoints,
                       normalMatchPoints, tournamentPoints, vsModeStartMatchDelay, nowruzActive, minigameBannerActive,
                       minigameCounter, minigameRewardCode, minigameBannerUrl, boosterRandomCost, boosterSlotMax,
                       boosterSlotCost, skillRandomCost, skillSlotMax, skillSlotCost, icon2Active,
                       activeShopBoosterMenu, activeShopSkillMenu, socials, playerUpgradeCosts, sellPlayerMultiplier,
                       analyseMatchCost, TransferWindowsPlayerPrices, legendaryFuseBasePrice, legendaryFuseMultiplier))
