/*
 * Builds a market card by joining the catalogue's offer with the user's own staff record of the
 * same kind, so a card has to be built again after a purchase or a selection to show it.
 */
#include "club/market/StaffDetailsItem.h"

#include "club/staff/StaffHelper.h"
#include "core/data/DataManager_Staff.h"
#include "core/util/CountryFlagHolder.h"
#include "season/reference/TeamLogoHolder.h"

StaffDetailsItem StaffDetailsItem::Of(StaffType kind, const StaffDetails& offer)
{
    // Holds the matches left by candidate id, and the one id on duty for this kind. An id missing
    // from the list counts as 0 matches.
    const StaffItem& owned = DataManager_Staff::Current(kind);
    return {
        .id = offer.id,
        .coachName = offer.name_fa,
        .coachIcon = StaffHelper::GetIcon(kind, offer.id),
        .nationalityFlag = CountryFlagHolder::GetFlag(offer.nationality),
        .teamLogo = TeamLogoHolder::GetTeamLogo(offer.team),
        .rarity = offer.CardType(),
        .rarityColor = offer.CardTypeColor(),
        .price = offer.price,
        .priceIcon = EnumName(offer.PriceType()),
        .matchesLeft = owned.list.GetValue(offer.id, 0),
        .isSelected = owned.current == offer.id,
    };
}
