/*
 * Reads packs and banners from the configuration on each call and filters them by date, by known
 * players and by what the user has already drawn. The lists are not cached here, so a caller that
 * keeps one must ask again to see changes.
 */
#include "economy/packs/PackCatalogue.h"

#include "core/data/DataManager_Pack.h"
#include "core/players/PlayersHolder.h"
#include "core/util/Utilities.h"
#include "engine/base/Lists.h"
#include "shell/startup/ConfigManager.h"

#include <span>

namespace {

template <class Entry>
std::vector<Entry> ReadAll(const ConfigSection& section)
{
    std::vector<Entry> entries;
    for (const auto& [key, text] : section.data) {
        if (auto entry = Json::TryRead<Entry>(text))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

template <class Entry>
bool IsListable(const Entry& entry)
{
    const std::int64_t now = Utilities::GetCurTime().ticks;
    const bool isWithheld = entry.deactiveUntilStart && now < entry.startDate;
    const auto isKnown = [](const PackPlayer& player) { return PlayersHolder::HasId(player.id); };
    // A pack whose start lies ahead is listed unless `deactiveUntilStart` withholds it, which lets
    // its card count down.
    return !isWithheld && now < entry.expireDate && std::ranges::all_of(entry.players, isKnown);
}

bool IsWithdrawn(const Pack& pack)
{
    return pack.deactiveAfterCompelete && PackCatalogue::IsSoldOut(pack);
}

} // namespace

std::vector<Pack> PackCatalogue::ListedPacks()
{
    return Filter(ReadAll<Pack>(ConfigManager::file.pack),
                  [](const Pack& pack) { return IsListable(pack) && !IsWithdrawn(pack); });
}

std::vector<Banner_Pack> PackCatalogue::FetchBanners()
{
    const auto packs = ReadAll<Pack>(ConfigManager::file.pack);
    return Filter(ReadAll<Banner_Pack>(ConfigManager::file.banner_pack), [&](const Banner_Pack& banner) {
        // Looked up among all readable packs, listed or not. A banner whose pack is not found
        // stays and is judged by its own entry alone.
        const Pack* pack = FindBy(packs, &Pack::id, banner.referencePackId);
        return IsListable(banner) && !(pack && IsWithdrawn(*pack));
    });
}

bool PackCatalogue::IsSoldOut(const Pack& pack)
{
    return !pack.canDuplicate && !DataManager_Pack::GetPackLeft(pack.id, Count(pack.players));
}

std::vector<PlayerCardController> PackCatalogue::PreviewCards(const std::vector<PackPlayer>& players)
{
    constexpr int Slots = 3;
    // A pack of two gives two cards. The ids must be known to PlayersHolder, as IsListable makes
    // sure for listed entries.
    return Map(std::span(players).first(std::min(Count(players), Slots)), [](const PackPlayer& player) {
        return PlayerCardController::Of(*PlayersHolder::FindById(player.id), {.showMaxOverall = true});
    });
}
