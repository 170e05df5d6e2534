/*
 * Builds the list from all of the pack's players rather than the available ones, so those already
 * drawn stay visible with a mark. A pack that repeats players marks none.
 */
#include "economy/packs/PackViewer.h"

#include "core/data/DataManager_Pack.h"
#include "core/players/PlayersHolder.h"
#include "engine/base/Lists.h"

void PackViewer::Initialize(const Pack& pack)
{
    const std::vector<PackPlayer> available = pack.Available(DataManager_Pack::GetPack(pack.id));
    view.list = Map(pack.players, [&](const PackPlayer& player) {
        return PlayerCardController::Of(*PlayersHolder::FindById(player.id),
                                        {.isPurchased = !FindBy(available, &PackPlayer::id, player.id)});
    });
    view.title = pack.cardName;
    view.panel = true;
}
