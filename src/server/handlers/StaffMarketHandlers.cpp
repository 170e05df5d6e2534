/*
 * Signs staff and chooses who is active in each staff type's slot. Buying adds duration to a
 * contract but selects nobody; selecting needs a contract with duration left. Both look the person
 * up by type and id in the staff catalogue.
 */
#include "server/handlers/Handlers.h"

#include "club/gameplan/LineUpPower.h"
#include "club/staff/StaffCatalogue.h"
#include "engine/reflect/EnumParser.h"
#include "server/Wallet.h"

namespace {

QString BuyStaff(Call& call)
{
    const auto [type, id] = call.Payload<std::pair<StaffType, QString>>();
    const StaffDetails& offer = Required(StaffCatalogue::GetStaffById(type, id));
    Account& account = call.Caller();
    Require(offer.PriceType() == ResourceType::Gem || offer.PriceType() == ResourceType::Coin);
    // As the game measures it: the stored line-up, each starter at the place of his slot.
    const auto formation = Required(EnumParser<FormationType>::TryParse(account.team->formationType));
    // The line-up must reach the offer's minimum before anything is charged; an equal power is
    // enough.
    Require(LineUpPower::Of(Squad::FromServer(*account.squad), formation) >= offer.minTeamOverall,
            offer.TooWeakMessage());

    Wallet::Charge(account, offer.PriceType(), offer.price);
    StaffItem& slot = (*account.staff)[type];
    // Buying again extends the contract: 3 left and an offer of 10 make 13. A new contract starts
    // from 0.
    slot.list.SetValue(id, slot.list.GetValue(id, 0) + offer.duration);
    return Wallet::Reply(account);
}

QString SelectStaff(Call& call)
{
    const auto [type, id] = call.Payload<std::pair<StaffType, QString>>();
    Require(StaffCatalogue::GetStaffById(type, id) != nullptr);
    StaffItem& slot = (*call.Caller().staff)[type];
    Require(slot.list.GetValue(id, 0) > 0, "با این شخص قراردادی ندارید.");
    slot.current = id;
    return Done;
}

} // namespace

void AddStaffMarketHandlers(HandlerTable& table)
{
    table.Add("RequestToBuyStaff", BuyStaff);
    table.Add("RequestToSelectStaff", SelectStaff);
}
