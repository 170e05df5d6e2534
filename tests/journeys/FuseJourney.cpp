/*
 * Fuses cards into a better card or a booster slot, and buys boosters and skills for a card. The
 * fixture's helpers work on two levels: Field changes the account before launch, while Pick and
 * Fill tap through the slots of the running game. ClubSteps::Give returns the uids that tie both
 * together, since they name the cards in the account, in the picker and in the requests. The tests
 * then compare the screen, the game's squad and the server's copy.
 */
#include "club/fuse/FuseManager.h"
#include "club/fuse/FuseRecords.h"
#include "club/fuse/FuseSelectPlayerManager.h"
#include "club/player/PlayerCardOpenDetails.h"
#include "club/squad/SquadHandler.h"
#include "core/data/DataManager.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "core/players/SkillManager.h"
#include "economy/reveal/PackOpenManager.h"
#include "server/OwnedCards.h"
#include "support/ClubSteps.h"
#include "support/Journey.h"
#include "support/Printers.h"

namespace {

using ClubSteps::PlainRecord;

class FuseJourney : public Journey {
protected:
    using Uids = std::vector<std::int64_t>;

    void Pick(int slot, std::int64_t uid)
    {
        // Slots count from zero here but from one in the control names, so slot 0 is Slot1.
        Tap("Slot" + QString::number(slot + 1));
        Tap("pick-" + QString::number(uid));
    }

    void Fill(const Uids& uids)
    {
        // Takes the first FuseRules::CardCount ids, so the list must hold at least that many;
        // further ones are ignored. Filling with the cards already in the slots empties them
        // again.
        for (int slot = 0; slot < FuseRules::CardCount; ++slot)
            Pick(slot, uids[slot]);
    }

    static void Field(Account& account, std::int64_t uid, int slot)
    {
        PlayerStruct& starter = *FindBy(account.squad->players, &PlayerStruct::formationPosition, slot);
        // Swapping the two positions keeps the line-up complete: the card gets the starter's place
        // and the starter the card's former one. The slot must be occupied.
        std::swap(starter.formationPosition, OwnedCards::Get(account, uid).formationPosition);
    }

    static const Resources& Wallet() { return DataManager::data->res; }
};

TEST_F(FuseJourney, ThreeCardsWithAStarterBecomeTheRevealedOne)
{
    Uids copies;
    LaunchWithClub([&](Account& account) {
        account.res->gem = 100;
        copies = ClubSteps::Give(account, *PlainRecord(PlayerType::Special, 86), 3);
        Field(account, copies[1], 7);
    });
    Tap("to-Club");
    Tap("to-Fuse");
    Screenshot("fuse-empty");
    Tap("Slot1");
    Screenshot("fuse-picker");
    PressBack();
    Fill(copies);
    // The chances are read in two states, this one before the boost is chosen and the keep-chance
    // after it.
    EXPECT_EQ(TextOf("rise-chance"), "بازیکن حماسی 60 درصد");
    Tap("boost1");
    Screenshot("fuse-ready");
    EXPECT_EQ(TextOf("keep-chance"), "بازیکن ویژه 25 درصد");

    DoubleTap("submit-fuse");
    See("reveal/continue");
    Screenshot("fuse-reveal");
    // Read while the reveal is open, to be compared with the card that the server has stored as
    // the newest of the squad.
    const auto revealed = Json::Read<PlayerStruct>(PackOpenManager::Ins().view.cardController.playerData);
    Tap("reveal/continue");
    Screenshot("fuse-result");
    // The boost cost 20 of the 100 gems, and the double tap did not charge it again.
    EXPECT_EQ(Wallet().gem, 80);
    const SquadCollection squad = *server.Stored().squad;
    EXPECT_EQ(squad.players.back().id, revealed.id);
    // Both sides must list the same cards in the same order, not merely the same number.
    EXPECT_EQ(Map(DataManager::data->squad.players, &Player::uid), Map(squad.players, &PlayerStruct::uid));
    EXPECT_FALSE(SquadHandler::Find(copies[1]));
    // One of the fused cards was a starter, so its place has to be filled by another card.
    EXPECT_TRUE(ClubSteps::HasElevenStarters(squad));
}

TEST_F(FuseJourney, AFuseWhoseReplyWasLostRevealsTheCardThatTheServerKept)
{
    const PlayerRecord material = PlainRecord(PlayerType::Special, 86);
    Uids copies;
    LaunchWithClub([&](Account& account) { copies = ClubSteps::Give(account, *material, 3); });
    Tap("to-Club");
    Tap("to-Fuse");
    Fill(copies);
    const PlayerRecord kept = PlayersHolder::GetPlayerForFuse(PlayerType::Special, 86, 0, {material->id});
    const FuseRequest lost{.value = {kept->id, copies, "", false, false, "", 0}};
    // Sending the request past the game leaves the server with the fuse done while the game still
    // shows the three cards, just as a lost reply would. ASSERT stops the test here, since the
    // rest means nothing without it.
    ASSERT_FALSE(server.Send("RequestToFusePlayerV3", lost).IsFailure());

    Tap("submit-fuse");
    See("reveal/continue");
    // The game must reveal the card the server stored the first time, whatever its own draw for
    // this fuse gave.
    EXPECT_EQ(Json::Read<PlayerStruct>(PackOpenManager::Ins().view.cardController.playerData).id, kept->id);
}

TEST_F(FuseJourney, ABoostLeftOnIsSwitchedOffForLegendaryCards)
{
    Uids epic;
    Uids legendary;
    LaunchWithClub([&](Account& account) {
        account.res->gem = 2000;
        epic = ClubSteps::Give(account, *PlainRecord(PlayerType::Epic, 95), 3);
        legendary = ClubSteps::Give(account, *PlainRecord(PlayerType::Legendary, 105), 3);
        ClubSteps::Give(account, *PlainRecord(PlayerType::Legendary, 104), 1);
    });
    Tap("to-Club");
    Tap("to-Fuse");
    Fill(epic);
    Tap("boost2");
    Fill(epic); // A tap on a slot's own card takes it out.
    Fill(legendary);
    // The boost was switched on for the epic cards and nobody switched it off, so replacing the
    // cards must do it.
    EXPECT_FALSE(FuseManager::Ins().view.percent2.active);
    See("با قدرت: 106");
    Screenshot("fuse-legendary");
    EXPECT_EQ(FuseManager::Ins().view.price, 1750);

    Tap("Slot2");
    Wait(0.5);
    // The one card left to choose is the one in Slot2 itself; those in the other two slots and the
    // 104 are left out.
    EXPECT_EQ(Count(FuseSelectPlayerManager::Ins().view.players), 1) << "no other overall, and no slotted card";
}

TEST_F(FuseJourney, ABoosterInAFusedSlotAndARandomSkillCountAtOnce)
{
    Uids copies;
    LaunchWithClub([&](Account& account) {
        account.res->gem = 100;
        account.res->boosterSe = account.res->skillRa = 5;
        // The first three copies are material, while the fourth is fielded and receives the slot,
        // so it must not be among those that Fill picks.
        copies = ClubSteps::Give(account, *PlainRecord(PlayerType::Epic, 95), 5);
        Field(account, copies[3], 7);
    });
    // Looks the card up afresh on each call, so the checks read the squad as it stands after the
    // fuse and the purchases.
    const auto main = [&] { return SquadHandler::Find(copies[3]); };
    const PlayerPositions position = main()->MainPosition();
    const auto statTotal = [&] {
        const PlayerStats stats = main()->GetEffectiveStats(position);
        // A stat that the card does not have counts as zero.
        return Sum(EnumValues<PlayerOverallType>(), [&](PlayerOverallType stat) { return stats[stat].value_or(0); });
    };
    const int overall = main()->Overall();
    const int stats = statTotal();
    // The booster must target the card's main position, or the stats measured for that position
    // might not rise.
    const BoosterDto booster = *FindIf(BoosterManager::Regular, [&](const BoosterDto& offer) {
        return Contains(offer.target_positions, EnumName(position));
    });

    Tap("to-Formation");
    Tap("card-" + QString::number(copies[3]));
    Tap("tab-boosters");
    Tap("add-slot");
    Fill(copies);
    Screenshot("booster-fuse");
    DoubleTap("submit-fuse");
    Tap("slot-0");
    Screenshot("booster-choices");
    Tap("about-" + booster.boosterId);
    See("بوستر  " + booster.name);
    Tap("add-on/accept");
    Tap("choose-" + booster.boosterId);
    DoubleTap("confirm");
    See("add-on");
    Screenshot("booster-bought");
    EXPECT_EQ(main()->Overall(), overall + booster.overall_bonus);
    EXPECT_EQ(Wallet().boosterSe, 5 - booster.price);
    const int boostedStats = statTotal();
    EXPECT_GT(boostedStats, stats);
    Tap("add-on/accept");
    Screenshot("booster-held");
    Tap("choose-" + booster.boosterId);
    // The booster is already held by this card, so it may not be chosen a second time.
    See("از بوستر تکراری نمی‌توانید استفاده کنید");
    PressBack();
    Screenshot("boosters", 8);

    Tap("tab-skills");
    Tap("slot-0");
    See("stats-viewer/accept");
    Screenshot("skill-innate");
    EXPECT_FALSE(Sees("buy-random")) << "an innate skill stays";
    PressBack();
    Tap("add-slot");
    DoubleTap("confirm");
    See("slot-1");
    Screenshot("skills");
    Tap("slot-1");
    Tap("buy-random");
    DoubleTap("confirm");
    Tap("add-on/accept");
    Screenshot("skill-held");
    // Compared with the total after the booster, so the rise comes from the skill alone.
    EXPECT_GT(statTotal(), boostedStats);
    EXPECT_EQ(std::pair(Wallet().gem, Wallet().skillRa), std::pair(70, 4));

    // The pair holds copies, which stay as they were while the restart loads the squad again.
    const auto addOns = std::pair(main()->boosters, main()->skills);
    Restart();
    EXPECT_EQ(std::pair(main()->boosters, main()->skills), addOns);
}

TEST_F(FuseJourney, AnotherClubsCardOffersNothingAndHidesUnknownIds)
{
    LaunchWithClub();
    const PlayerPtr card = Player::CreateNew(*PlainRecord(PlayerType::Special, 86));
    // Only the last id is taken from the catalogue. The count still includes all three, but the
    // unknown one gets no slot, and only the last slot opens a viewer.
    card->skills = {"", "withdrawn", SkillManager::Data.front().skillId};
    PlayerCardOpenDetails::OnOpenPlayerDetail.Raise(card, false);
    Tap("tab-boosters");
    See("این بازیکن بوستر ندارد");
    EXPECT_FALSE(Sees("add-slot"));

    Tap("tab-skills");
    See("(3 از 3)");
    EXPECT_FALSE(Sees("slot-1"));
    Tap("slot-0");
    EXPECT_FALSE(Sees("stats-viewer"));
    Tap("slot-2");
    See("stats-viewer/accept");
    EXPECT_FALSE(Sees("buy-random"));
}

TEST_F(FuseJourney, ASkillOutsideTheCatalogueIsKeptWithoutItsPanels)
{
    std::int64_t uid = 0;
    LaunchWithClub([&](Account& account) {
        account.res->skillRa = 1;
        uid = ClubSteps::Give(account, *PlainRecord(PlayerType::Standard, 64), 1)[0];
        OwnedCards::Get(account, uid).skills = {""};
    });
    // With no skills in the catalogue the game cannot describe the one it buys, yet the token must
    // be spent and the new skill kept.
    SkillManager::Data.clear();
    PlayerCardOpenDetails::OnOpenPlayerDetail.Raise(SquadHandler::Find(uid), true);
    Tap("tab-boosters");
    Screenshot("boosters-none");
    Tap("slot-notice");
    See("این بازیکن نمی‌تواند بوستر داشته باشد!");

    Tap("tab-skills");
    Tap("slot-0");
    Tap("buy-random");
    Tap("confirm");
    SeeNo("confirm");
    EXPECT_FALSE(Sees("add-on"));
    EXPECT_EQ(Wallet().skillRa, 0);
    EXPECT_NE(SquadHandler::Find(uid)->skills.at(0), "");
}

} // namespace
