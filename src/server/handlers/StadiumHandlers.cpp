/*
 * Sells, selects and upgrades stadiums, and works out what a home match earns. Stadium data and
 * prices come from the catalogue filled at start, and ownership from the list in the account.
 * Income also depends on a fan count kept in its own document, which is renewed when an account is
 * read and then reused, so `CountFans` has to run before `HomeIncome` can reflect the career.
 */
#include "server/handlers/StadiumHandlers.h"

#include "club/stadium/FanbaseRules.h"
#include "net/records/JobRequest.h"
#include "server/Wallet.h"
#include "server/handlers/Handlers.h"

/// The fan base as of the last account load.
struct FanbaseDocument {
    // The count that holds until `CountFans` has run for the account.
    int fans = FanbaseRules::MinFanbase;
};
BOOST_DESCRIBE_STRUCT(FanbaseDocument, (), (fans))

namespace {

constexpr char NotOwned[] = "این ورزشگاه متعلق به شما نیست.";

StadiumItem* FindOwned(Call& call, const QString& id)
{
    return FindBy(call.Caller().stadium->list, &StadiumItem::id, id);
}

QString BuyStadium(Call& call)
{
    const QString id = call.Payload<JobRequest<StadiumCollectionItem>>().value.id;
    const StadiumDataModel& stadium = Required(StadiumCatalogue::Find(id));
    // A stadium already owned is neither charged nor added again, so a repeat only returns the
    // balance.
    if (!FindOwned(call, id)) {
        Wallet::Charge(call.Caller(), ResourceType::Coin, stadium.price);
        call.Caller().stadium->list.push_back({.id = id});
    }
    return Wallet::Reply(call.Caller());
}

QString SelectStadium(Call& call)
{
    call.Caller().stadium->current = Required(FindOwned(call, call.request.data), NotOwned).id;
    return Done;
}

/// The request names the level it wants, so a repeat finds that level reached and pays nothing.
QString UpgradeStadium(Call& call)
{
    const auto [name, wanted] = call.Payload<JobRequest<std::pair<QString, StadiumCollectionItem>>>().value;
    const StadiumMenuType facility = Required(EnumParser<StadiumMenuType>::TryParse(name));
    const StadiumDataModel& stadium = Required(StadiumCatalogue::Find(wanted.id));
    // A reference to the stored level, so the increment below changes the account.
    std::uint8_t& level = Required(FindOwned(call, wanted.id), NotOwned)[facility];

    // From level 1, a request for 2 is charged and stored. Its repeat finds 2 and skips the block,
    // while a request for 3 would be refused at level 1, since levels rise one at a time.
    if (wanted[facility] != level) {
        Require(level < StadiumRules::MaxLevel, "این بخش ورزشگاه به بالاترین سطح رسیده است.");
        Require(wanted[facility] == level + 1);
        // Priced by the level being left, so it must come before the increment.
        Wallet::Charge(call.Caller(), ResourceType::Coin, StadiumRules::UpgradePrice(stadium, facility, level));
        ++level;
    }
    return Wallet::Reply(call.Caller());
}

} // namespace

void CountFans(Call& call, Account& account)
{
    call.Document<FanbaseDocument>(account).fans = FanbaseRules::Fanbase(account.careerStats->stats);
}

StadiumIncome HomeIncome(Call& call)
{
    // Uses the stored count, so career lines added since then do not alter the income until the
    // fans are counted again.
    return StadiumRules::HomeIncome(*call.Caller().stadium, call.Document<FanbaseDocument>().fans);
}

void AddStadiumHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, [](Call& call) { StadiumCatalogue::Initialize(call.config); });
    table.Listen(table.OnAccountRead, CountFans);
    table.Add("RequestToBuyStadium", BuyStadium);
    table.Add("RequestToSelectStadium", SelectStadium);
    table.Add("RequestToUpgradeStadium", UpgradeStadium);
}
