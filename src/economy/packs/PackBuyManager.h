#pragma once

#include "core/model/Player.h"
#include "economy/packs/Pack.h"
#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

/// Opens a pack: checks it, has the user confirm, asks the server for the players and hands them to the reveal.
class PackBuyManager {
public:
    // The new players, and the picture of the foil that they came in.
    static inline Event<const Player&, const QString&> OnOpenPack;
    static inline Event<const std::vector<PlayerPtr>&, const QString&> OnOpenPackX10;
    /// An opening has used up a chance, a limited opening or some of a pack's players.
    static inline Event<> OnProgressChanged;

    /// An opening for videos is made at once; for any other this ends when the confirmation is showing.
    static Task<> BuyPack(Pack pack, PackPriceType priceType);
    /// Whether the pack has an opening and a player left for this user. When not, a toast says so.
    static bool CheckStock(const Pack& pack);
};
