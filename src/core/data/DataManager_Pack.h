#pragma once

#include "core/model/Player.h"
#include "core/model/Progress.h"

/// The progress in each pack, by its id. A record is made by whichever operation needs it first, and starts with only
/// that operation's count.
class DataManager_Pack {
public:
    /// Null for a pack that has no record.
    static PackProgress* GetPack(const QString& key);
    static PackProgress& GetOrCreatePack(const QString& key);

    /// The free openings left, of a pack that offers `chance` of them.
    static int TotalFreeChance(const QString& key, int chance);
    static bool CheckFreePurchase(const QString& key);
    static void FreePurchase(const QString& key);

    /// The purchases left, of a pack that is limited to `quantity`.
    static int MaxPurchase(const QString& key, int quantity);
    static bool CheckItemLeft(const QString& key);
    static void Purchase(const QString& key);

    /// Notes who has been drawn from a pack that never repeats a player.
    static void SetPackPurchased(const QString& key, const std::vector<PlayerPtr>& players);

    /// False once all of such a pack's players have been drawn.
    static bool GetPackLeft(const QString& key, int playerCount);
};
