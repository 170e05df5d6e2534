#pragma once

#include "club/player/PlayerCardController.h"
#include "economy/packs/Banner.h"

/// The packs and banners of the configuration, as this user sees them now. An entry that cannot be read, or that
/// names a player whom the database lacks, is left out.
namespace PackCatalogue {

std::vector<Pack> ListedPacks();
std::vector<Banner_Pack> FetchBanners();

/// Whether the user has had every player of a pack that never repeats one.
bool IsSoldOut(const Pack& pack);
/// The first few players, at the overall that they can reach.
std::vector<PlayerCardController> PreviewCards(const std::vector<PackPlayer>& players);

} // namespace PackCatalogue
