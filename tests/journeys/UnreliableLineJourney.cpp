#include "club/gameplan/FormationManager.h"
#include "club/gameplan/TacticManager.h"
#include "club/staff/StaffCatalogue.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "engine/base/Lists.h"
#include "shell/publicprofile/ViewUserAccountController.h"
#include "support/FakeServer.h"
#include "support/Journey.h"

#include <QRegularExpression>

namespace {

/// A change that the user asks for by tapping, and the request that carries it.
struct Change {
    const char* uri;
    /// Brings the user to the control that asks for the change, unless it shows already.
    std::function<void(Journey&)> reach;
    QString tap;
    /// Waits until the screen shows that the change is done.
    std::function<void(Journey&)> seeDone;

    void Ask(Journey& user) const
    {
        reach(user);
        user.Tap(tap);
    }
};

/// The public id of the manager whose profile the user likes.
QString rival;

const QString GaveUp = "ارتباط با سرور برقرار نشد.";

/// Taps the way to a control, unless it is showing already.
void Reach(Journey& user, const QString& control, const QStringList& way)
{
    if (user.Sees(control))
        return;
    for (const QString& step : way)
        user.Tap(step);
}

/// The way to a purchase, up to the confirmation that it asks for.
std::function<void(Journey&)> ToConfirm(QString control, QStringList way)
{
    return [=](Journey& user) {
        if (user.Sees("confirm"))
            return;
        Reach(user, control, way);
        user.Tap(control);
    };
}

QString FirstCard()
{
    return "card-" + QString::number(DataManager::data->squad.players.front()->uid);
}

/// The coins that a change gains pop up over the counter: its own gain, and no other.
std::function<void(Journey&)> SeeCoinsGained(int coins)
{
    return [coins](Journey& user) { user.See("gain-Coin/+" + QString::number(coins)); };
}

/// What the offer that the change buys and the first day's reward give.
constexpr int OfferCoins = 2700;
constexpr int FirstDaysCoins = 500;

/// The card's details show the level that the server holds.
void SeeTheStoredLevel(Journey& user)
{
    const std::int64_t uid = DataManager::data->squad.players.front()->uid;
    const Account stored = user.server.Stored();
    const int level = std::ranges::find(stored.squad->players, uid, &PlayerStruct::uid)->level;
    user.WaitUntil([&] { return user.TextOf("level").contains("</color>" + QString::number(level)); }, "the level");
}

const Change Changes[] = {
    {"RequestToBuyResources", ToConfirm("offer-coin_2", {"to-Shop", "tab-Coin"}), "confirm",
     SeeCoinsGained(OfferCoins)},
    {"RequestToUpgradePlayersV2", [](Journey& user) { Reach(user, "train-50", {"to-Formation", FirstCard()}); },
     "train-50", SeeTheStoredLevel},
    {"ClaimDailyReward", [](Journey& user) { Reach(user, "claim-daily", {"to-Account", "tab-DailyReward"}); },
     "claim-daily", SeeCoinsGained(FirstDaysCoins)},
    {"RequestToBuyPackV2", ToConfirm("pack-legends/open-one", {"to-Pack"}), "confirm",
     [](Journey& user) { user.See("reveal"); }},
    {"RequestToBuyStaff",
     [](Journey& user) {
         const QString coach = "staff-" + StaffCatalogue::Headcoaches.front().id;
         ToConfirm("sign", {"to-Club", "to-Stadium", "tab-Staff", coach})(user);
     },
     "confirm", [](Journey& user) { user.See("قرارداد با موفقیت امضا شد!"); }},
    {"RequestToSubmitLike",
     [](Journey& user) {
         if (user.Sees("like"))
             return;
         ViewUserAccountController::Ins().Run(ViewUserAccountController::Ins().OnClick(rival));
         user.See("like");
     },
     "like", [](Journey& user) { user.See("like"); }},
};

const Change& ChangeOf(const QString& uri)
{
    return *std::ranges::find(Changes, uri, &Change::uri);
}

/// A purchase of another item than the change's.
void BuyAnotherItem(Journey& user)
{
    ToConfirm("offer-coin_1", {"to-Shop", "tab-Coin"})(user);
    user.Tap("confirm");
}

/// A request that the server answers after a change whose every reply was lost, before the change is asked again.
struct Between {
    const char* uri;
    std::function<void(Journey&)> ask;
};

const Between Betweens[] = {
    {"GetOfflineLeaderboard",
     [](Journey& user) {
         user.Tap("to-Home");
         user.Tap("to-Standing");
         user.Tap("tab-Weekly");
         user.See("board/manager-row");
     }},
    // Back after a while, the game sets its clock again.
    {"GetCurrentTime", [](Journey& user) { user.Sleep(TimeSpan::Minutes(11)); }},
    {"RequestToBuyResources", BuyAnotherItem},
};

/// A value that the player sets, by the request that carries it: two choices of it, how he makes one, whether the
/// screen that shows it shows one, and where the server keeps it.
struct Setting {
    const char* uri;
    QString first;
    QString second;
    std::function<void(Journey&, const QString&)> choose;
    std::function<bool(Journey&, const QString&)> shows;
    std::function<QString(const Account&)> stored;
};

/// The head coaches whom the club has under contract, and none of them on duty.
const HeadcoachDetails& Hired(int index)
{
    return StaffCatalogue::Headcoaches.at(index + 1);
}

/// Opens the line-up, whose side shows the game plan.
void OpenLineUp(Journey& user)
{
    user.Tap("to-Home");
    user.Tap("to-Formation");
}

/// A choice of the game plan, made with the chooser that its control on the line-up opens, and shown there in Persian.
Setting GamePlan(const char* uri, QString first, QString second, QString control,
                 std::function<QString(const QString&)> persian, std::function<QString(const Account&)> stored)
{
    return {uri,
            std::move(first),
            std::move(second),
            [control](Journey& user, const QString& choice) {
                OpenLineUp(user);
                user.Tap(control);
                user.Tap(choice);
            },
            [control, persian](Journey& user, const QString& choice) {
                OpenLineUp(user);
                return user.TextOf(control).contains(persian(choice));
            },
            std::move(stored)};
}

const Setting Settings[] = {
    GamePlan(
        "RequestToUpdateFormation", "A_343", "B_442", "formation",
        [](const QString& formation) { return FormationManager::FormationToPersian(formation); },
        [](const Account& account) { return account.team->formationType; }),
    GamePlan(
        "RequestToUpdateTactic", "Pressing", "Bus", "tactic",
        [](const QString& tactic) { return TacticManager::TacticTypeToPersian(tactic); },
        [](const Account& account) { return account.team->tacticType; }),
    {"RequestToSelectStaff", "0", "1",
     [](Journey& user, const QString& index) {
         Reach(user, "select-staff",
               {"to-Home", "to-Club", "to-Stadium", "tab-Staff", "staff-" + Hired(index.toInt()).id});
         user.Tap("select-staff");
     },
     [](Journey& user, const QString& index) {
         OpenLineUp(user);
         return user.TextOf("head-coach").contains(Hired(index.toInt()).name_fa);
     },
     [](const Account& account) {
         const QString& onDuty = account.staff->headCoach.current;
         return QString::number(Hired(0).id == onDuty ? 0 : Hired(1).id == onDuty ? 1 : -1);
     }},
    {"RequestToUpdateNickname", "بهرام", "سهراب",
     [](Journey& user, const QString& name) {
         user.Tap("to-Account");
         user.Tap("rename-manager");
         user.Type("new-name", name);
         user.Tap("by-gems");
     },
     [](Journey& user, const QString& name) {
         user.Tap("to-Account");
         return user.TextOf("profile-name").endsWith(name);
     },
     [](const Account& account) { return account.profile->nickname; }},
};

class UnreliableLine : public Journey {
protected:
    UnreliableLine()
    {
        const QString user = std::exchange(server.device, "rival");
        server.Register("کاوه", "عقاب‌های جنوب");
        rival = server.Stored().publicId;
        server.device = user;
        LaunchWithClub([](Account& account) {
            account.res->t_token = 300;
            account.res->gem = 5000;
            account.res->coin = 100'000;
            account.staff->headCoach = {NoStaffId, {{{Hired(0).id, 5}, {Hired(1).id, 5}}}};
        });
    }

    /// From now on the game reaches the server through a line that can lose what it carries.
    FakeServer& Line()
    {
        _line.emplace().RelayTo(server.Core());
        return *_line;
    }

    /// What the device shows of the account is what the server keeps.
    void ExpectTheServersAccount(const char* after)
    {
        const Account stored = server.Stored();
        const auto levels = [](const std::vector<PlayerStruct>& cards) { return Map(cards, &PlayerStruct::level); };
        EXPECT_EQ(Json::Write(DataManager::data->res), Json::Write(Resources::FromServer(*stored.res))) << after;
        EXPECT_EQ(levels(DataManager_Squad::GetServerPlayer()), levels(stored.squad->players)) << after;
    }

    /// Remembers what the server holds right after it first does the change.
    void NoteWhenDone(FakeServer& line, const QString& uri)
    {
        _onceDone.clear();
        line.onServed = [this, uri](const RequestStruct& request) {
            if (request.uri == uri && _onceDone.isEmpty())
                _onceDone = Stored();
        };
    }

    QString OnceDone() const { return _onceDone; }

    /// What the changes change on the server: the wallet, the squad, the staff, packs and daily reward, and likes.
    QString Stored()
    {
        std::int64_t likes = 0;
        server.Transact([&](Call& call) { likes = *call.store.Value<std::int64_t>("SELECT COUNT(*) FROM likes"); });
        const Account stored = server.Stored();
        return QStringList{Json::Write(stored.res),      Json::Write(stored.squad),       Json::Write(stored.staff),
                           Json::Write(stored.packData), Json::Write(stored.dailyReward), QString::number(likes)}
            .join('\n');
    }

    /// Asks for each change while the line fails it, and lets the game get through by its own attempts: the server
    /// does it once, and the game shows what the server holds.
    void ExpectEachDoneOnceBy(FakeServer& line, int attempts, const std::function<void(const QString&)>& fail)
    {
        for (const Change& change : Changes) {
            SCOPED_TRACE(change.uri);
            NoteWhenDone(line, change.uri);
            fail(change.uri);
            change.Ask(*this);
            Settle();
            EXPECT_GE(line.Payloads(change.uri).size(), attempts);
            EXPECT_EQ(Stored(), OnceDone()) << change.uri << " was done again";
            ExpectTheServersAccount(change.uri);
            line.requests.clear();
        }
    }

    /// Asks for the change while the line loses every reply, so that the game gives up on it, though the server did it.
    void AskLosingEveryReply(FakeServer& line, const Change& change)
    {
        line.LoseReplies(change.uri, 100);
        change.Ask(*this);
        See(GaveUp, 60);
        line.LoseReplies(change.uri, 0);
        Settle();
    }

    /// Lets the last request end, with all its attempts, and goes back to Home.
    void Settle()
    {
        Wait(AllAttemptsSeconds);
        for (const char* close : {"details/back", "skip", "continue"}) {
            if (Sees(close))
                Tap(close);
        }
        for (const char* open : {"confirm", "staff-details", "staff-market", "shop", "public-profile", "formations",
                                 "tactics", "new-name"}) {
            if (Sees(open))
                PressBack();
        }
        Tap("to-Home");
    }

private:
    /// Longer than the back-off waits between the attempts of one request, all added up.
    static constexpr double AllAttemptsSeconds = 40;

    std::optional<FakeServer> _line;
    QString _onceDone;
};

TEST_F(UnreliableLine, ARequestLostOnTheWayChangesNothingAndGoesThroughWhenAskedAgain)
{
    FakeServer& line = Line();
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.uri);
        const QString before = Stored();
        line.LoseRequests(change.uri, 100);
        change.Ask(*this);
        See(GaveUp, 60);
        EXPECT_GT(line.Payloads(change.uri).size(), 1) << change.uri << " was not tried again";
        EXPECT_EQ(Stored(), before) << change.uri;
        ExpectTheServersAccount(change.uri);

        line.LoseRequests(change.uri, 0);
        Wait(3);
        change.Ask(*this);
        WaitUntil([&] { return Stored() != before; }, change.uri);
        Settle();
        ExpectTheServersAccount(change.uri);
    }
}

TEST_F(UnreliableLine, AReplyLostOnTheWayBackLeavesTheChangeWholeAndTheDeviceCatchesUp)
{
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.uri);
        FakeServer& line = Line();
        const QString before = Stored();
        line.LoseReplies(change.uri, 100);
        change.Ask(*this);
        Settle();
        EXPECT_NE(Stored(), before) << change.uri << " was not stored";

        Restart(); // The line is gone with the programs, as when the phone finds its network again.
        ExpectTheServersAccount(change.uri);
    }
}

TEST_F(UnreliableLine, AReplyLostOnceIsAnsweredFromWhatTheServerKeptAndTheChangeIsDoneOnce)
{
    FakeServer& line = Line();
    ExpectEachDoneOnceBy(line, 2, [&](const QString& uri) { line.LoseReplies(uri, 1); });
}

TEST_F(UnreliableLine, AReplyLostOnEveryAttemptIsDoneOnceWhenAskedAgain)
{
    FakeServer& line = Line();
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.uri);
        NoteWhenDone(line, change.uri);
        line.LoseReplies(change.uri, 100);
        change.Ask(*this);
        See(GaveUp, 60);
        EXPECT_EQ(Stored(), OnceDone()) << change.uri << " was done again by the transport";

        line.LoseReplies(change.uri, 0);
        Wait(3);
        change.Ask(*this);
        Settle();
        EXPECT_EQ(Stored(), OnceDone()) << change.uri << " was done again when asked again";
        ExpectTheServersAccount(change.uri);
    }
}

/// A change whose every reply was lost, by its request, and the request that is answered before it is asked again.
class AfterAnotherReply : public UnreliableLine,
                          public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(AfterAnotherReply, AChangeWhoseEveryReplyWasLostIsDoneOnceWhenAskedAgainAndShowsWhatItDid)
{
    const Change& change = ChangeOf(QString::fromStdString(std::get<0>(GetParam())));
    const char* uri = change.uri;
    const Between& between = *std::ranges::find(Betweens, std::get<1>(GetParam()), &Between::uri);
    FakeServer& line = Line();
    AskLosingEveryReply(line, change);
    const qsizetype answered = line.Payloads(between.uri).size();
    between.ask(*this);
    WaitUntil([&] { return line.Payloads(between.uri).size() > answered; }, between.uri);
    Settle();

    const QString before = Stored();
    const qsizetype asked = line.Payloads(uri).size();
    change.Ask(*this);
    change.seeDone(*this);
    Settle();
    EXPECT_GT(line.Payloads(uri).size(), asked) << "not asked again";
    EXPECT_EQ(Stored(), before) << "done again";
    ExpectTheServersAccount(uri);
}

INSTANTIATE_TEST_SUITE_P(
    UnreliableLine, AfterAnotherReply,
    testing::Combine(testing::Values("RequestToBuyResources", "RequestToBuyPackV2", "RequestToUpgradePlayersV2",
                                     "ClaimDailyReward", "RequestToBuyStaff"),
                     testing::Values("GetOfflineLeaderboard", "GetCurrentTime", "RequestToBuyResources")),
    [](const auto& info) { return std::get<0>(info.param) + "_then_" + std::get<1>(info.param); });

/// A value set while the line lost every reply, then another answered, then the first again.
class LastChoice : public UnreliableLine, public testing::WithParamInterface<Setting> {};

TEST_P(LastChoice, WinsOnTheServerAndOnTheScreenAndAfterARestart)
{
    const Setting& setting = GetParam();
    FakeServer& line = Line();
    line.LoseReplies(setting.uri, 100);
    setting.choose(*this, setting.first);
    See(GaveUp, 60);
    line.LoseReplies(setting.uri, 0);
    Settle();
    ASSERT_EQ(setting.stored(server.Stored()), setting.first) << "stored, though every reply was lost";

    for (const QString& choice : {setting.second, setting.first}) {
        setting.choose(*this, choice);
        Settle();
        EXPECT_EQ(setting.stored(server.Stored()), choice);
        EXPECT_TRUE(setting.shows(*this, choice)) << choice.toStdString();
    }
    QSet<QByteArray> keys;
    for (std::size_t index = 0; index < line.requests.size(); ++index) {
        if (line.requests[index].uri == setting.uri)
            keys.insert(line.keys.at(static_cast<qsizetype>(index)));
    }
    EXPECT_EQ(keys.size(), 3) << "a key for each tap";

    Restart();
    EXPECT_TRUE(setting.shows(*this, setting.first));
}

INSTANTIATE_TEST_SUITE_P(UnreliableLine, LastChoice, testing::ValuesIn(Settings),
                         [](const auto& info) { return std::string(info.param.uri); });

TEST_F(UnreliableLine, AProfileThatShowsALikeWhoseRepliesWereLostTakesItBackAtTheNextTap)
{
    const auto likes = [&] {
        std::int64_t count = 0;
        server.Transact([&](Call& call) { count = *call.store.Value<std::int64_t>("SELECT COUNT(*) FROM likes"); });
        return count;
    };
    FakeServer& line = Line();
    const Change& like = ChangeOf("RequestToSubmitLike");
    AskLosingEveryReply(line, like);
    ASSERT_EQ(likes(), 1);

    like.reach(*this);
    EXPECT_EQ(TextOf("like"), "1 پسند") << "the profile, read again, shows the like";
    Tap(like.tap);
    WaitUntil([&] { return TextOf("like") != "1 پسند"; }, "the tap's answer");
    EXPECT_EQ(TextOf("like"), "0 پسند");
    EXPECT_EQ(likes(), 0) << "taken back, as the profile showed it given";
}

TEST_F(UnreliableLine, TwoPurchasesThatWereBothAnsweredAreTwo)
{
    FakeServer& line = Line();
    const Change& purchase = ChangeOf("RequestToBuyResources");
    std::vector<int> gems{server.Stored().res->gem};
    for (int time = 0; time < 2; ++time) {
        purchase.Ask(*this);
        Settle();
        gems.push_back(server.Stored().res->gem);
    }
    EXPECT_GT(gems[0], gems[1]);
    EXPECT_EQ(gems[0] - gems[1], gems[1] - gems[2]);
    ASSERT_EQ(line.keys.size(), 2);
    EXPECT_NE(line.keys[0], line.keys[1]);
    ExpectTheServersAccount("two purchases");
}

TEST_F(UnreliableLine, AKeptReplyThatComesAfterANewerChangeLeavesTheNewerWalletShowing)
{
    FakeServer& line = Line();
    const Change& purchase = ChangeOf("RequestToBuyResources");
    AskLosingEveryReply(line, purchase);
    const QByteArray key = line.keys.back();
    BuyAnotherItem(*this);
    Settle();
    const int newer = server.Stored().res->gem;

    line.requests.clear();
    line.keys.clear();
    purchase.Ask(*this);
    Settle();
    ASSERT_EQ(line.keys.value(0), key) << "the same purchase, answered from the reply that the server kept";
    EXPECT_EQ(TextOf("counter-Gem").remove(QRegularExpression("\\D")).toInt(), newer);
    ExpectTheServersAccount("the kept reply");
}

TEST_F(UnreliableLine, AKeptReplyWhoseAccountCouldNotBeReadLeavesNoOlderWalletOnceTheLineIsBack)
{
    const auto shown = [&](const QString& counter) {
        return TextOf("counter-" + counter).remove(QRegularExpression("\\D")).toInt();
    };
    FakeServer& line = Line();
    const Change& claim = ChangeOf("ClaimDailyReward");
    const Change& purchase = ChangeOf("RequestToBuyResources");
    AskLosingEveryReply(line, claim);
    purchase.Ask(*this);
    // Its reply brings the server's whole wallet, the lost claim's coins with it.
    WaitUntil([&] { return shown("Coin") == 103'200; }, "the purchase's wallet");
    Settle();
    ASSERT_EQ(std::pair(server.Stored().res->coin, server.Stored().res->gem), std::pair(103'200, 4'950));

    // The claim asked again is answered from the reply that the server kept, and the account read after it is lost.
    line.LoseRequests("GetUserAccountV3", 100);
    claim.Ask(*this);
    claim.seeDone(*this);
    See(GaveUp, 60);
    EXPECT_EQ(std::pair(shown("Coin"), shown("Gem")), std::pair(100'500, 5'000)) << "the wallet of the kept reply";

    line.LoseRequests("GetUserAccountV3", 0);
    Settle();
    const Between& leaderboard = *std::ranges::find(Betweens, "GetOfflineLeaderboard", &Between::uri);
    leaderboard.ask(*this);
    WaitUntil([&] { return shown("Coin") == 103'200; }, "the server's coins");
    EXPECT_EQ(shown("Gem"), 4'950);
    ExpectTheServersAccount("the account read again");
}

TEST_F(UnreliableLine, ALineThatDropsAfterTheServerHasReadTheRequestLeavesItDoneOnce)
{
    FakeServer& line = Line();
    line.keepsAlive = true; // So that Qt also sends the request again by itself.
    ExpectEachDoneOnceBy(line, 3, [&](const QString& uri) { line.DropAfterServing(uri, 2); });
}

TEST_F(UnreliableLine, AServerThatStopsIsReachedAgainWhenItIsBack)
{
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.uri);
        const QString before = Stored();
        change.reach(*this);
        serverProcess.Stop();
        Tap(change.tap);
        See(GaveUp, 60);
        EXPECT_EQ(Stored(), before) << change.uri;

        serverProcess.Start();
        Wait(3);
        change.Ask(*this);
        WaitUntil([&] { return Stored() != before; }, change.uri);
        Settle();
        ExpectTheServersAccount(change.uri);
    }
}

TEST_F(UnreliableLine, ATapWhileTheServerIsAwayIsAnsweredAtOnceByTheOverlayUntilTheGameGivesUp)
{
    const Change& claim = ChangeOf("ClaimDailyReward");
    claim.reach(*this);
    serverProcess.Stop();
    Tap(claim.tap);
    EXPECT_TRUE(Sees("busy")) << "right after the tap";
    Screenshot("busy-while-offline", 1);

    bool wasHidden = false;
    WaitUntil(
        [&] {
            if (Sees(GaveUp))
                return true;
            wasHidden = wasHidden || !Sees("busy");
            return false;
        },
        GaveUp, 60);
    EXPECT_FALSE(wasHidden) << "hidden between the attempts";
    SeeNo("busy");
}

} // namespace
