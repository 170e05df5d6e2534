#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "engine/base/Lists.h"
#include "support/FakeServer.h"
#include "support/Journey.h"

namespace {

/// A change that the user asks for by tapping, and the request that carries it.
struct Change {
    const char* uri;
    std::function<void(Journey&)> ask;
};

const QString GaveUp = "ارتباط با سرور برقرار نشد.";

/// Taps the way to a control, unless it is showing already.
void Reach(Journey& user, const QString& control, const QStringList& way)
{
    if (user.Sees(control))
        return;
    for (const QString& step : way)
        user.Tap(step);
}

const Change Changes[] = {
    {"RequestToBuyResources",
     [](Journey& user) {
         if (!user.Sees("confirm")) {
             Reach(user, "offer-coin_2", {"to-Shop", "tab-Coin"});
             user.Tap("offer-coin_2");
         }
         user.Tap("confirm");
     }},
    {"RequestToUpgradePlayersV2",
     [](Journey& user) {
         const QString card = "card-" + QString::number(DataManager::data->squad.players.front()->uid);
         Reach(user, "train-50", {"to-Formation", card});
         user.Tap("train-50");
     }},
    {"ClaimDailyReward",
     [](Journey& user) {
         Reach(user, "claim-daily", {"to-Account", "tab-DailyReward"});
         user.Tap("claim-daily");
     }},
};

class UnreliableLine : public Journey {
protected:
    UnreliableLine()
    {
        LaunchWithClub([](Account& account) { account.res->t_token = 300; });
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

    QString Stored() { return Json::Write(server.Stored().Record()); }

    /// Lets the last request end, with all its attempts, and goes back to Home.
    void Settle()
    {
        Wait(AllAttemptsSeconds);
        if (Sees("details/back"))
            Tap("details/back");
        if (Sees("shop"))
            PressBack();
        Tap("to-Home");
    }

private:
    /// Longer than the back-off waits between the attempts of one request, all added up.
    static constexpr double AllAttemptsSeconds = 40;

    std::optional<FakeServer> _line;
};

TEST_F(UnreliableLine, ARequestLostOnTheWayChangesNothingAndGoesThroughWhenAskedAgain)
{
    FakeServer& line = Line();
    for (const Change& change : Changes) {
        const QString before = Stored();
        line.LoseRequests(change.uri, 100);
        change.ask(*this);
        See(GaveUp, 60);
        EXPECT_GT(line.Payloads(change.uri).size(), 1) << change.uri << " was not tried again";
        EXPECT_EQ(Stored(), before) << change.uri;
        ExpectTheServersAccount(change.uri);

        line.LoseRequests(change.uri, 0);
        Wait(3);
        change.ask(*this);
        WaitUntil([&] { return Stored() != before; }, change.uri);
        Settle();
        ExpectTheServersAccount(change.uri);
    }
}

TEST_F(UnreliableLine, AReplyLostOnTheWayBackLeavesTheChangeWholeAndTheDeviceCatchesUp)
{
    for (const Change& change : Changes) {
        FakeServer& line = Line();
        const QString before = Stored();
        line.LoseReplies(change.uri, 100);
        change.ask(*this);
        Settle();
        EXPECT_NE(Stored(), before) << change.uri << " was not stored";

        Restart(); // The line is gone with the programs, as when the phone finds its network again.
        ExpectTheServersAccount(change.uri);
    }
}

TEST_F(UnreliableLine, AServerThatStopsIsReachedAgainWhenItIsBack)
{
    for (const Change& change : Changes) {
        const QString before = Stored();
        serverProcess.Stop();
        change.ask(*this);
        See(GaveUp, 60);
        EXPECT_EQ(Stored(), before) << change.uri;

        serverProcess.Start();
        Wait(3);
        change.ask(*this);
        WaitUntil([&] { return Stored() != before; }, change.uri);
        Settle();
        ExpectTheServersAccount(change.uri);
    }
}

} // namespace
