/*
 * Checks two things that hang on the user's next fixture: the paid look at the opponent and the
 * reminders of the match. Both need a league to have been joined, as there is no fixture before
 * that. Restarts and a played match show that a payment lasts for its fixture and no longer, and
 * changes of application focus trigger the scheduling of reminders.
 */
#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/services/Notifications.h"
#include "season/flow/SeasonManager.h"
#include "season/reference/TeamDataHolder.h"
#include "support/Journey.h"
#include "support/SeasonSteps.h"

namespace {

QString NextOpponentName()
{
    // NextUserMatch is read without a check, so call this only when a league with a match still to
    // play has been joined.
    return TeamDataHolder::GetTeamNameFa(SeasonManager::Ins().NextUserMatch()->Opponent()->TeamId);
}

TEST_F(Journey, TheNextOpponentIsPaidForOnceForEachFixture)
{
    LaunchWithClub();
    SeasonSteps::JoinLeague(*this);
    // Worked out before the purchase, so a double tap that paid twice would leave fewer gems on
    // the server than this.
    const int gemsAfterPaying = DataManager::data->res.gem - GameValues::Get().analyseMatchCost;
    Tap("to-Compotiton");
    Screenshot("opponent-button");
    Tap("view-opponent");
    DoubleTap("confirm");
    See("slot-10");
    EXPECT_EQ(TextOf("public-profile/team-name"), NextOpponentName());
    EXPECT_FALSE(Sees("like"));
    Screenshot("opponent-view");

    Restart();
    Tap("to-Compotiton");
    Tap("نمایش آنالیز");
    See("slot-10");
    EXPECT_EQ(server.Stored().res->gem, gemsAfterPaying);
    PressBack();

    SeasonSteps::PlayNextMatch(*this, 0, 0);
    Tap("view-opponent");
    See("آیا مایل به آنالیز این مسابقه هستید؟");
}

TEST_F(Journey, RemindersOfTheNextMatchAreSetOnceInARun)
{
    // A reminder left over from before the launch must be cleared on losing focus, even though
    // there is no match yet to remind of.
    Notifications::Schedule({.title = "of an earlier run"});
    LaunchWithClub();
    Platform::OnApplicationFocus.Raise(false);
    EXPECT_TRUE(Notifications::Scheduled().empty());

    SeasonSteps::JoinLeague(*this);
    Platform::OnApplicationFocus.Raise(false);
    const std::vector<Notification> reminders = Notifications::Scheduled();
    ASSERT_EQ(reminders.size(), 7u);
    EXPECT_NEAR((reminders.front().fireTime - server.Now()).TotalSeconds(), TimeSpan::Hours(2).TotalSeconds(), 60);
    // The first of the 7 comes about 2 hours from now and the last 6 days after it.
    EXPECT_EQ(reminders.back().fireTime - reminders.front().fireTime, TimeSpan::Days(6));
    for (const Notification& reminder : reminders)
        EXPECT_TRUE(reminder.text.contains("*شیران پایتخت*") && reminder.text.contains(NextOpponentName()));

    // If the reminders were set again, their times would move by about these 5 seconds and the
    // texts compared below would differ.
    Wait(5);
    Platform::OnApplicationFocus.Raise(false);
    EXPECT_EQ(Json::Write(Notifications::Scheduled()), Json::Write(reminders));
}

} // namespace
