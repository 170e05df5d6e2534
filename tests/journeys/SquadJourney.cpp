/*
 * Drives the line-up screen with mouse drags, wheel turns, finger gestures and taps, and checks
 * that each change reaches the squad or leaves it untouched. The `LineUp` fixture opens the screen
 * on a club with known coins, tokens and stamina, which the expected prices depend on. Tests that
 * need a long bench, varied cards or a head coach pass `MakeRich` as the preparation. `Plan()`
 * turns the state into one string, taken before a gesture or restart and compared after it.
 */
#include "club/gameplan/GamePlanSquadManager.h"
#include "club/gameplan/OverallBadges.h"
#include "club/player/PlayerCardOpenDetails.h"
#include "club/player/StatsViewer.h"
#include "club/squad/SquadPrices.h"
#include "club/squad/SquadRules.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "core/data/DataManager_Staff.h"
#include "core/players/BoosterManager.h"
#include "core/players/PlayersHolder.h"
#include "support/Controls.h"
#include "support/Finger.h"
#include "support/Journey.h"
#include "support/Printers.h"

#include <QQuickItem>

namespace {

constexpr int ImageReady = 1; // Image.Ready

// The helpers find cards by their current place, so `At(10)` is another player after a
// substitution. A test that follows one card through a move keeps its `PlayerPtr` from before the
// move.
class LineUp : public Journey {
protected:
    // Needs a card at `place`, because the search result is dereferenced directly.
    static PlayerPtr At(int place) { return *FindBy(Owned().players, &Player::formationPosition, place); }
    // The name is built from the uid and not the place, so it stays with the card when the card
    // moves.
    static QString CardAt(int place) { return "card-" + QString::number(At(place)->uid); }
    static const Squad& Owned() { return DataManager::data->squad; }
    static const Resources& Wallet() { return DataManager::data->res; }

    /// All that the line-up screen can change.
    static QString Plan()
    {
        return Json::Write(std::tuple{DataManager_Squad::GetServerPlayer(), DataManager::data->team, Wallet().coin,
                                      Wallet().t_token, Owned().SquadOverall()});
    }

    void OpenLineUp(const std::function<void(Account&)>& prepare = {})
    {
        LaunchWithClub([&](Account& account) {
            // The common values come first so that `prepare` can override them: `MakeRich`
            // replaces the stamina of 60 with a different value for each place.
            account.res->coin = 5000;
            account.res->t_token = 300;
            for (PlayerStruct& card : account.squad->players)
                card.stamina = 60;
            if (prepare)
                prepare(account);
        });
        Tap("to-Formation");
        Wait(0.5);
    }

    QPoint CentreOf(int place) { return Controls::Centre(Find(CardAt(place))); }

    /// Whether each card in sight shows its face, or nothing at all while the face is being drawn: never its bars
    /// and markers over an empty place. With `faceShown`, each one shows its face.
    bool CardsShowFaces(bool faceShown)
    {
        const auto isFace = [](const QQuickItem* item) {
            return item->inherits("QQuickImage") && item->property("status").toInt() == ImageReady;
        };
        const auto isBlank = [](const QQuickItem* item) {
            return item->inherits("QQuickImage") && item->property("status").toInt() != ImageReady;
        };
        for (QQuickItem* card : Controls::Visible(Window().contentItem())) {
            if (!card->objectName().startsWith("card-"))
                continue;
            // Keeps only the items that really paint something, leaving out images that are not
            // ready. An empty list then means that the card shows nothing yet.
            QList<QQuickItem*> painted = Controls::Visible(card);
            painted.removeIf([&](const QQuickItem* item) {
                return !item->flags().testFlag(QQuickItem::ItemHasContents) || isBlank(item);
            });
            // With `faceShown`, an empty list fails too, since `none_of` is true for it. Without
            // it, only a card that paints something but no ready image fails.
            if ((faceShown || !painted.isEmpty()) && std::ranges::none_of(painted, isFace))
                return false;
        }
        return true;
    }

    /// Draws frame after frame, while the faces are drawn on other threads.
    void WatchCards(bool faceShown, const char* when)
    {
        constexpr int Frames = 20;
        for (int frame = 0; frame < Frames; ++frame) {
            DrawFrame();
            // A failed assertion returns from this helper only, so the calling test goes on to its
            // next step.
            ASSERT_TRUE(CardsShowFaces(faceShown)) << when << ", frame " << frame;
        }
    }

    void ChooseFormation(const QString& name)
    {
        Tap("formation");
        Tap(name);
        SeeNo("formations");
    }
};

/// The first record of `records` whose footballer is not yet in `taken`, with the rarity asked for, if any.
QString FirstNewFootballer(const std::vector<PlayerRecord>& records, QSet<QString>& taken,
                           std::optional<PlayerType> rarity = {})
{
    for (const PlayerRecord& record : records) {
        // Compares names and not ids, because one footballer can have several records. Taking the
        // first match keeps the choice the same on each run, as long as the records keep their
        // order.
        if ((!rarity || record->cardType == EnumName(*rarity)) && !taken.contains(record->name_en)) {
            taken.insert(record->name_en);
            return record->id;
        }
    }
    throw Error("The players database holds too few different footballers");
}

/// Cards of every rarity in the eleven, some of them marked, a long bench and a head coach. Every card is another
/// footballer, so that any card may come on for any other, and the same ones every time.
void MakeRich(Account& account)
{
    std::vector<PlayerStruct>& cards = account.squad->players;
    QSet<QString> taken;
    for (PlayerStruct& card : cards) {
        const int place = card.formationPosition;
        // Deals the rarities in turn: place 0 gets 1, place 4 gets 5, place 5 gets 0 and place 6
        // starts again at 1.
        const auto rarity = static_cast<PlayerType>((place + 1) % 6);
        // The main position is read from the card's old id before the new one is assigned, so the
        // new footballer comes from the list for the same position.
        card.id =
            FirstNewFootballer(PlayersHolder::AtPosition(Player::FromServer(card)->MainPosition()), taken, rarity);
        card.level = 2 * place;
        // Falls by 6 a place and stays above zero up to place 16, where it is 100 - 96 = 4.
        card.stamina = 100 - 6 * place;
        card.injury = place == 3 ? 2 : 0;
        card.yellowCard = place == 5 ? 2 : 0;
        card.redCard = place == 12 ? 1 : 0;
    }
    for (int place = Count(cards); place < 28; ++place) {
        // Starts each search 97 records further on, which spreads the bench over the database.
        // Place 27 starts at record 2619, so the database must hold more than that.
        const auto from = PlayersHolder::All().begin() + place * 97;
        const QString id = FirstNewFootballer({from, PlayersHolder::All().end()}, taken);
        cards.push_back({.uid = place, .id = id, .stamina = 100, .formationPosition = place});
    }
    const QString coach = StaffCatalogue::Headcoaches[4].id;
    account.staff->headCoach = {coach, {{{coach, 1}}}};
}

TEST_F(LineUp, EveryChangeIsPaidForOnceAndSurvivesARestart)
{
    OpenLineUp();
    Screenshot("lineup-new-club");
    // Taken before the drag, since `At(16)` would no longer find this player afterwards.
    const PlayerPtr substitute = At(16);
    Drag(CardAt(16), CardAt(10));
    WaitUntil([&] { return substitute->formationPosition == 10; }, "the substitution");

    ChooseFormation("C_532");
    // In this formation place 3 is a CB, which is not the card's best place, so the board must
    // show the lowered rating.
    EXPECT_LT(At(3)->BoardOverall(), At(3)->Overall());
    EXPECT_TRUE(TextOf(CardAt(3)).startsWith(QString::number(At(3)->BoardOverall()) + " CB"));
    Tap("tactic");
    Screenshot("tactic-chooser");
    Tap("Pressing");
    SeeNo("tactics");
    EXPECT_EQ(TextOf("tactic"), "تاکتیک پرس");

    Tap(CardAt(10));
    // One training takes 300 tokens to 250; if both taps counted, 200 would be left.
    DoubleTap("train-50");
    WaitUntil([] { return Wallet().t_token == 250; }, "the training");
    EXPECT_EQ(At(10)->level, 2);
    DoubleTap("refill");
    WaitUntil([] { return Wallet().coin == 5000 - 79; }, "the refill");
    SeeNo("refill");
    Tap("details/back");

    Tap("refill-all");
    // Ten times the 79 paid for one card, which fits the other ten of the eleven now that place 10
    // is refilled.
    EXPECT_EQ(TextOf("price"), "790");
    Tap("confirm");
    See("تیم سرحال است");

    // Worked out before the sale, while the card can still be found at place 13.
    const int price = SquadPrices::Sale(At(13)->Overall(), At(13)->cardType);
    Tap(CardAt(13));
    Tap("sell");
    See(QString(">%1<").arg(price));
    Screenshot("sell-player");
    DoubleTap("sale/confirm");
    SeeNo("details");
    EXPECT_EQ(Wallet().coin, 5000 - 79 - 790 + price);

    // One sale has brought the squad down to 16, and the next is refused with a message that the
    // player cannot be sold.
    Tap(CardAt(14));
    Tap("sell");
    Tap("sale/confirm");
    See("امکان فروش بازیکن وجود ندارد.");

    const QString plan = Plan();
    Restart();
    EXPECT_EQ(Plan(), plan);
    EXPECT_EQ(Owned().players.size(), 16u);
}

TEST_F(LineUp, WhatTheServerRefusesOrNeverHearsChangesNothing)
{
    OpenLineUp();
    const QString plan = Plan();
    // Shifts the uids on the server only, so the cards the client names no longer match the stored
    // squad.
    server.Edit([](Account& account) {
        for (PlayerStruct& card : account.squad->players)
            ++card.uid;
    });
    Drag(CardAt(12), CardAt(1));
    See(SquadRules::NotOwnedMessage);
    Tap(CardAt(1));
    // The order matters: the refused sale must leave its dialog open for `sale/cancel`, and the
    // details must still be there for `details/back`.
    for (const char* control : {"train-10", "refill", "sell", "sale/confirm", "sale/cancel", "details/back"})
        Tap(control);

    serverProcess.Stop();
    Tap("formation");
    Tap("B_442");
    // With the server stopped no answer can come. The chooser must still be open after this long
    // wait, and the plan unchanged.
    Wait(30);
    EXPECT_TRUE(Sees("formations"));
    EXPECT_EQ(Plan(), plan);
}

TEST_F(LineUp, SwipingTheBenchScrollsItAndDraggingOutOfItMovesACard)
{
    OpenLineUp(MakeRich);
    const QString plan = Plan();
    const QPoint start = CentreOf(15);
    DragBetween(start, start + QPoint(0, -90));
    Wait(1);
    EXPECT_FALSE(Sees("dragged-card"));
    // Almost level, so it counts as a swipe along the bench: it must neither open the card under
    // it nor move it.
    DragBetween(start, start + QPoint(300, 4));
    Wait(2);
    EXPECT_FALSE(Sees("details"));
    EXPECT_EQ(Plan(), plan);

    // The swipe went to its far end; a mouse wheel moves it back and on again.
    const auto benchAt = [this] { return Find("bench")->property("contentX").toDouble(); };
    const double swiped = benchAt();
    Wheel("bench", -2);
    const double wheeled = benchAt();
    EXPECT_GT(wheeled, swiped);
    Wheel("bench", 1);
    EXPECT_LT(benchAt(), wheeled);

    const PlayerPtr substitute = At(24);
    // The drag needs place 24 in sight at the spot where the wheel left the bench.
    ASSERT_TRUE(Controls::IsReachable(Find(CardAt(24))));
    Drag(CardAt(24), CardAt(7));
    WaitUntil([&] { return substitute->formationPosition == 7; }, "the substitution");
}

TEST_F(LineUp, AFingerTapsDragsHoldsAndSwipesWithoutOneGestureSpoilingAnother)
{
    OpenLineUp(MakeRich);
    const auto exchange = [&](int from, int to, bool holds) {
        const PlayerPtr moved = At(from);
        {
            // The inner braces end the finger's life, and with it the touch, before the wait for
            // the move begins.
            Finger finger(*this, CentreOf(from));
            if (holds)
                finger.Hold();
            finger.MoveTo(CentreOf(to));
        }
        WaitUntil([&] { return moved->formationPosition == to; }, QString("the move to %1").arg(to));
        Wait(1);
    };
    const QPoint start = CentreOf(16);
    exchange(1, 2, false);
    exchange(13, 0, false);
    exchange(4, 14, false);
    // This move runs along the bench, where a plain sideways stroke would scroll, so the finger
    // holds first to lift the card.
    exchange(12, 15, true);
    // None of the four exchanges may have scrolled the bench.
    EXPECT_EQ(CentreOf(16), start);

    const QString plan = Plan();
    Finger(*this, start).MoveTo(start + QPoint(300, 12));
    Wait(2);
    EXPECT_GT(CentreOf(20).x(), start.x() - 200);
    EXPECT_FALSE(Sees("details") || Sees("dragged-card"));
    EXPECT_EQ(Plan(), plan);

    // A slip of 5 pixels each way must still count as a tap and open the details.
    Finger(*this, CentreOf(3)).MoveTo(CentreOf(3) + QPoint(5, 5));
    See("details");
}

TEST_F(LineUp, ACardShowsItsFaceOrNothingFromTheFirstFrameAndKeepsItThroughAChange)
{
    LaunchWithClub(MakeRich);
    // Nothing is drawn between this tap and the watch, so the very first frame is checked.
    // `OpenLineUp` would not do here, because it waits half a second after its tap.
    TapBeforeNextFrame("to-Formation");
    WatchCards(false, "opening the line-up");
    AwaitPictures();
    Tap("formation");
    // The pictures are ready by now, so from here on even a blank card counts as a failure.
    TapBeforeNextFrame("A_361A");
    WatchCards(true, "changing the formation");
}

TEST_F(LineUp, ABenchCardHeldForAMomentLiftsWhicheverWayItGoes)
{
    OpenLineUp(MakeRich);
    // From the bench's left end, first sideways the way that would scroll it, rising gently, and then to the pitch.
    int from = -1;
    for (int place = 11; place < Count(Owned().players); ++place) {
        // `CountOf` comes first so that `Find` is only asked for a card that exists. Of the bench
        // cards in reach, the one with the smallest x wins.
        const bool inSight = CountOf(CardAt(place)) > 0 && Controls::IsReachable(Find(CardAt(place)));
        if (inSight && (from < 0 || CentreOf(place).x() < CentreOf(from).x()))
            from = place;
    }
    // Stops here if no card was in reach, since `from` would still be -1 and no card has that
    // place.
    ASSERT_GE(from, 11);
    const PlayerPtr substitute = At(from);
    {
        Finger finger(*this, CentreOf(from));
        // A little longer than the fifth of a second that lifts it.
        finger.Hold(250);
        finger.MoveTo(CentreOf(from) + QPoint(160, -20));
        finger.MoveTo(CentreOf(0));
    }
    WaitUntil([&] { return substitute->formationPosition == 0; }, "the substitution");
}

TEST_F(LineUp, AnExpiredHeadCoachLeavesWithHisBoost)
{
    OpenLineUp(MakeRich);
    See("coach-boost");
    StaffItem& slot = DataManager::data->facility.staff.headCoach;
    // `MakeRich` gave the coach a value of 1. Setting it to 0 on the client makes the `UseStaff`
    // call below treat him as expired.
    slot.list.SetValue(slot.current, 0);
    DataManager_Staff::UseStaff();
    See("قرارداد شما با  " + StaffCatalogue::Headcoaches[4].name_fa);
    SeeNo("coach-boost");
    EXPECT_TRUE(server.Stored().staff->headCoach.IsDefault());
}

TEST_F(LineUp, ShowsEveryRarityInSeveralFormationsAndOffersNothingForAStranger)
{
    OpenLineUp(MakeRich);
    Screenshot("lineup");
    for (const QString formation : {"A_361A", "D_424D", "A_352D"}) {
        ChooseFormation(formation);
        Screenshot("lineup-" + formation);
    }
    Tap("formation");
    Screenshot("formation-chooser");
    PressBack();
    // These six places hold the rarities 0 to 5, one each, by the rule in `MakeRich`: (5 + 1) % 6
    // = 0 up to (10 + 1) % 6 = 5.
    for (int place = 5; place <= 10; ++place) {
        Tap(CardAt(place));
        Screenshot("details-" + At(place)->cardType, 1);
        PressBack();
    }

    // A click that carries no player must open nothing.
    PlayerCardOpenDetails::Ins().OnPointerClick("", true);
    Wait(0.1);
    EXPECT_FALSE(Sees("details"));
    const PlayerRecord stranger = PlayersHolder::AtPosition(PlayerPositions::GK).front();
    // This card is built from a database record and not from the squad, so the controls that act
    // on an owned player must be absent.
    PlayerCardOpenDetails::Ins().OnPointerClick(PlayerCardController::Of(*stranger).playerData, true);
    Screenshot("details-stranger", 1);
    for (const char* control : {"sell", "refill", "train-10", "record"})
        EXPECT_FALSE(Sees(control)) << control;

    const BoosterDto& booster = BoosterManager::Data[1];
    // Opened directly with the player at place 0, with stats, name and target positions all taken
    // from the same booster.
    StatsViewer::Ins().Initialize(At(0), InputStatsType::Booster, booster.stats, booster.name, true, true, 0,
                                  booster.target_positions);
    Screenshot("stats-viewer");
    Tap("accept");
    PressBack();
    Tap("to-Home");
    Screenshot("home-with-cards");
}

} // namespace
