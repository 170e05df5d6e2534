/*
 * Checks what the pack screen, the banners, the transfer offers and the token tabs show for a
 * given config, account and time. The fixture loads the built content into the shared
 * storedConfig, gives the account empty data and sets the clock, so each test begins from the same
 * state. Tests then change the config or the received players and read the result from
 * PackController, PackCatalogue or a component's view. Components that listen to OnDataReady must
 * exist before it is raised.
 */
#include "core/config/GameValues.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Pack.h"
#include "core/players/PlayersHolder.h"
#include "core/util/GameClock.h"
#include "economy/packs/PackCatalogue.h"
#include "economy/packs/PackController.h"
#include "economy/shop/GameMenuActivator.h"
#include "economy/transfers/TransferWindowsManager.h"
#include "engine/base/Lists.h"
#include "support/BuiltContent.h"
#include "support/Printers.h"

#include <span>

namespace {

// One hour before Wednesday in UTC, though already 02:30 on Wednesday in Iran.
const DateTime Tuesday = *DateTime::FromIso("2026-03-10T23:00:00Z");
const std::int64_t Yesterday = (Tuesday - TimeSpan::Days(1)).ticks;
const std::int64_t Tomorrow = (Tuesday + TimeSpan::Days(1)).ticks;

class PackScreen : public testing::Test {
protected:
    PackScreen()
    {
        storedConfig = BuiltContent::Load();
        DataManager::data = std::make_shared<DataStruct>();
        GameClock::Set(Tuesday);
    }

    /// Twelve players, none of whom comes twice.
    static Pack Dozen(const QString& id)
    {
        Pack pack{.id = id, .price = 10, .priceX10 = 90, .watchAds = 3, .startDate = Yesterday, .expireDate = Tomorrow};
        // Takes the first records of the database, so the content must be loaded and hold at least
        // twelve players.
        for (int index = 0; index < 12; ++index)
            pack.players.push_back({.id = PlayersHolder::All()[index]->id});
        return pack;
    }

    // Replaces the list of received players instead of adding to it: a call with 3 after a call
    // with 2 leaves three received, not five.
    static void Receive(const Pack& pack, int count)
    {
        DataManager_Pack::GetOrCreatePack(pack.id).purchasedPlayerIds =
            Map(std::span(pack.players).first(count), &PackPlayer::id);
    }

    // Gives the free chances, the price, the price for ten and the ads to watch, in that order,
    // with 0 for a button that isn't offered.
    static auto Buttons(const Pack& pack)
    {
        const PackController card = PackController::Of(pack);
        return std::array{card.freeChances, card.price, card.priceX10, card.watchAds};
    }

    // As a member it is built before the constructor's body replaces the account data.
    DataManager dataManager;
};

TEST_F(PackScreen, ButtonsFollowTheDatesTheFreeChancesAndThePlayersLeft)
{
    const Pack pack = Dozen("dozen");
    // Two of twelve received leaves exactly ten, the fewest for which a draw of ten is offered.
    // With three received, nine are left and that price becomes 0.
    Receive(pack, 2);
    EXPECT_EQ(Buttons(pack), (std::array{0, 10, 90, 3}));
    Receive(pack, 3);
    EXPECT_EQ(Buttons(pack), (std::array{0, 10, 0, 3}));
    EXPECT_EQ(PackController::Of(pack).totalPlayer, "9 / <color=grey>12</color> ");
    Receive(pack, 12);
    EXPECT_EQ(Buttons(pack), (std::array{0, 0, 0, 0}));

    Pack upcoming = Dozen("upcoming");
    // One tick less than a day ahead. Before the start the prices are held back, but the ads can
    // already be watched.
    upcoming.startDate = Tomorrow - 1;
    EXPECT_EQ(Buttons(upcoming), (std::array{0, 0, 0, 3}));

    Pack gift = Dozen("gift");
    // Free chances take the place of both the price and the ads, even with a single player left.
    gift.quantity.freeChance = 2;
    gift.players.resize(1);
    EXPECT_EQ(Buttons(gift), (std::array{2, 0, 0, 0}));
}

TEST_F(PackScreen, OnlyWhatCanBeShownIsListed)
{
    // Text that isn't valid JSON must be passed over without stopping the rest of the list.
    storedConfig.pack.data = {{"broken", "[1"}};
    storedConfig.banner_pack.data = {};
    const auto add = [](const QString& id, const std::function<void(Pack&)>& change) {
        Pack pack = Dozen(id);
        change(pack);
        storedConfig.pack.data[id] = Json::Write(pack);
        // The banners of "sold out" and "withdrawn" differ in nothing but their id, so
        // FetchBanners has to look at the pack to leave the second one out.
        const Banner dates{
            .startDate = pack.startDate, .expireDate = pack.expireDate, .deactiveUntilStart = pack.deactiveUntilStart};
        storedConfig.banner_pack.data[id] = Json::Write(Banner_Pack{dates, id, pack.players});
    };
    add("expired", [](Pack& pack) { pack.expireDate = Yesterday; });
    add("announced", [](Pack& pack) { pack.startDate = Tomorrow - 1; });
    add("secret", [](Pack& pack) {
        pack.startDate = Tomorrow - 1;
        pack.deactiveUntilStart = true;
    });
    add("sold out", [](Pack& pack) { Receive(pack, 12); });
    add("withdrawn", [](Pack& pack) {
        Receive(pack, 12);
        pack.deactiveAfterCompelete = true;
    });
    // One id missing from the database is enough to keep the whole pack off the list.
    add("unknown player", [](Pack& pack) { pack.players.back().id = "nobody"; });

    const std::vector<QString> listed{"announced", "sold out"};
    EXPECT_EQ(Map(PackCatalogue::ListedPacks(), &Pack::id), listed);
    EXPECT_EQ(Map(PackCatalogue::FetchBanners(), &Banner_Pack::referencePackId), listed);
}

TEST_F(PackScreen, ASecondAccountLoadReplacesTheTransferOffers)
{
    const TransferWindowsManager transfers;
    DataManager::OnDataReady.Raise();
    DataManager::OnDataReady.Raise();
    // Offers that were appended on the second load would make the list twice as long.
    EXPECT_EQ(transfers.view.offers.size(), PlayersHolder::GetTransferWindowsPlayers().size());
}

TEST_F(PackScreen, SwitchedOffTokenTabsOpenOnWednesdayByUtc)
{
    QString& values = storedConfig.gameValues.data["GameValues"];
    // Edits the stored JSON text itself, so it has to come before GameValues reads the config. The
    // skill tab keeps its setting and serves as the comparison.
    values.replace(R"("activeShopBoosterMenu":true)", R"("activeShopBoosterMenu":false)");
    GameValues::Initialize(storedConfig);
    const GameMenuActivator menus;

    DataManager::OnDataReady.Raise();
    EXPECT_EQ(std::pair(menus.view.boosterShopMenu, menus.view.skillShopMenu), std::pair(false, true));
    // Moves the clock to 00:00 on Wednesday in UTC. The menus are worked out again when the data
    // is next ready, hence the second raise.
    GameClock::Set(Tuesday + TimeSpan::Hours(1));
    DataManager::OnDataReady.Raise();
    EXPECT_TRUE(menus.view.boosterShopMenu);
}

} // namespace
