/*
 * Exercises campaign claims and campaign texts directly, with no scene, account or server. A claim
 * is first written as a record, then asked for its obstacle against a campaign and a progress,
 * counted into that progress and asked again. Granted rewards with unreadable payloads go through
 * RewardApplication, and the countdown test is the one that needs the shared GameClock, which it
 * sets before the countdown starts.
 */
#include "events/campaign/CampaignClaim.h"
#include "core/util/GameClock.h"
#include "engine/json/Json.h"
#include "events/campaign/CampaignCountdown.h"
#include "events/campaign/CampaignHelper.h"
#include "events/campaign/ConditionManager.h"
#include "events/rewards/RewardApplication.h"
#include "support/Frames.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

const DateTime Start = *DateTime::FromIso("2026-03-01T00:00:00Z");

TEST(CampaignClaim, TravelsAsACampaignRecord)
{
    EXPECT_EQ(Json::Write(CampaignClaim{"c", 1, true, 2}.ToRequest()),
              R"({"campaignId":"c","progression":0,"reward":1,"rewardVip":1,"conditionTarget":2})");
    // Without the VIP flag rewardVip is -1 and not 0, as 0 is the index of a campaign's first
    // step.
    EXPECT_EQ((CampaignClaim{"c", 1, false}.ToRequest().rewardVip), -1);
}

TEST(CampaignClaim, AStepWithNothingToClaimDoesNotHoldUpItsTrack)
{
    const RewardDto gems{.type = "gem", .amount = 5};
    // Step 0 has a reward of type Special and no VIP reward, so there is nothing on it to collect
    // first; step 1 has gems on both tracks.
    const CampaignDto campaign{.campaignId = "c",
                               .startTime = Start,
                               .steps = {{.reward = {.type = "Special"}}, {.reward = gems, .reward_vip = gems}}};
    // Progression 2 puts both steps behind the user and viplen lies a day ahead, so neither an
    // open step nor a lapsed VIP can be what stops the claim.
    Campaign progress{.items = {{.campaignId = "c", .progression = 2}}, .viplen = Start + TimeSpan::Days(1)};

    // Both passes share one progress record, so the second also shows that claiming step 1 on the
    // free track leaves its VIP track open.
    for (const bool isVip : {false, true}) {
        const CampaignClaim claim{"c", 1, isVip};
        EXPECT_EQ(claim.Obstacle(campaign, progress, false, Start), "");
        claim.CountIn(progress.items[0]);
        EXPECT_EQ(claim.Obstacle(campaign, progress, false, Start),
                  "این جایزه را قبلا دریافت کرده‌اید");
    }
}

TEST(CampaignClaim, AnUnreadableGrantIsNotApplied)
{
    EXPECT_FALSE(RewardApplication::Apply(CampaignClaim::FromPayload({.type = RewardType::Player}, "no uid")));
    EXPECT_FALSE(RewardApplication::Apply({RewardType::Gem, "{"}));
    EXPECT_FALSE(RewardApplication::Apply({RewardType::Doctor, ""}));
    EXPECT_TRUE(RewardApplication::Apply({RewardType::Special, ""}));
}

TEST(CampaignTexts, TheCountdownToTheStartTurnsIntoTheOneToTheEnd)
{
    // With passes of 3 seconds the clock is read at 2 seconds before the start, 1 after it and 4
    // after it. The end is at 3, so each reading falls into another phase.
    GameClock::Set(Start - TimeSpan::Seconds(2));
    QString text;
    CampaignCountdown countdown;
    countdown.Start({.startTime = Start, .expireTime = Start + TimeSpan::Seconds(3)},
                    [&](const QString& shown) { text = shown; });
    for (const char* expected : {"شروع ماموریت در ", "پایان ماموریت در ", "ماموریت پایان یافت"}) {
        EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
        Frames::Pass(3);
    }
}

TEST(CampaignTexts, ConditionsAndBannersAreFoundByKindAndName)
{
    // The names come from real enum values, so that the texts which look a formation or tactic up
    // by name can find one.
    const QString formation = EnumName(FormationType{});
    const QString tactic = EnumName(TacticType{});
    for (const CampaignConditionType type : EnumValues<CampaignConditionType>()) {
        const QString text = ConditionManager({type, 3, "Epic", formation, tactic, 5});
        // A percent sign left in the text would be a QString placeholder that got no argument.
        EXPECT_TRUE(text.startsWith("3 ") && !text.contains('%')) << text.toStdString();
    }
    EXPECT_EQ(ConditionManager({.type = CampaignConditionType{99}}), "ماموریت تعریف نشده");
    EXPECT_TRUE(ConditionManager({CampaignConditionType::UsePlayerTypeInFormation, 3, "Epic", "", "", 5})
                    .startsWith("3 بار با حداقل 5 بازیکن از نوع حماسی"));

    // An upper-case beginning of the file name is enough to find the picture. "Images" occurs only
    // in the folder's name, which must not count as a match.
    EXPECT_EQ(CampaignHelper::GetSprite("KICK"), "Data/CampaignImages/kickoff");
    EXPECT_EQ(CampaignHelper::GetSprite("Images"), CampaignHelper::Default);
}

} // namespace
