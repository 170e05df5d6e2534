#pragma once

#include "core/model/ResourceType.h"
#include "core/model/Resources.h"
#include "engine/base/Event.h"
#include "engine/base/Lists.h"
#include "engine/tasks/Task.h"

/// The wallet. The server owns the balances: the game only checks them before it asks, and copies what it answers.
class DataManager_Resources {
public:
    /// A balance grew, by this much.
    static inline Event<ResourceType, int> OnAddResource;

    /// This many gems are missing.
    static inline Event<int> OnNotEnofCoin;

    /// Whether the balance suffices. When it does not the user is told: by a toast, or for gems by `OnNotEnofCoin`.
    /// A lack of energy is the caller's to tell.
    static bool Checking(ResourceType type, int amount);

    static bool CheckingGemLocal(int amount, bool needNotification = true);
    static bool CheckingCoin(int amount) { return Checking(ResourceType::Coin, amount); }
    static bool CheckingTToken(int amount) { return Checking(ResourceType::TToken, amount); }
    static bool CheckingAnalyzeToken(int amount) { return Checking(ResourceType::AnalyzeToken, amount); }
    static bool CheckingEnergy(int amount) { return Checking(ResourceType::Energy, amount); }
    static bool CheckingBoosterSe(int amount) { return Checking(ResourceType::BoosterSe, amount); }
    static bool CheckingBoosterRa(int amount) { return Checking(ResourceType::BoosterRa, amount); }
    static bool CheckingSkillSe(int amount) { return Checking(ResourceType::SkillSe, amount); }
    static bool CheckingSkillRa(int amount) { return Checking(ResourceType::SkillRa, amount); }

    /// Takes over the server's wallet, with a sound and an event for each balance that changes. With `hasDelay` it is
    /// parked in ResourceCollectAnimator instead.
    static void Sync(const ResourceCollection& res, bool hasDelay = false);

    /// Takes over the server's wallet with no sound and no gain: for balances whose changes have been shown already.
    /// A wallet parked in ResourceCollectAnimator is older: this one takes its place, so that its gain is still seen
    /// and no balance goes back.
    static void Replace(const ResourceCollection& res);

    static Task<bool> ClaimDailyReward();

    /// A match's reward, as the text that the end-of-match upload carries.
    static QString SetMatchRewardss(int coin, int t_token);

    /// The last reward stands for every place outside the list. An empty list gives 0.
    static int GetRewardByPlace(const std::vector<int>& rewards, int place)
    {
        if (rewards.empty())
            return 0;
        return HasIndex(rewards, place) ? rewards[place] : rewards.back();
    }
};
