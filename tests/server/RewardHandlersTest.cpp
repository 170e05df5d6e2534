/*
 * Drives the handlers that pay rewards through a TestServer: daily reward, tasks, campaign steps,
 * promo codes, inbox messages, invitations and draw codes. The fixture registers one club before
 * each test. A test then sends requests by name and compares the replies with the stored account,
 * while Edit and Transact set up states directly in the server's data. Rules about time are tested
 * by moving the server's clock, so the order of claims and clock steps matters.
 */
#include "core/config/GameValues.h"
#include "core/util/IranDay.h"
#include "events/campaign/CampaignClaim.h"
#include "net/records/JobRequest.h"
#include "server/rewards/Inbox.h"
#include "support/TestServer.h"

namespace {

constexpr char ClaimStep[] = "RequestToClaimCampaignRewardV2";
constexpr char ClaimMessage[] = "RequestToClaimServerMessage";
constexpr char SubmitPromo[] = "RequestToSubmitPromoCode";

class RewardHandlers : public testing::Test {
protected:
    RewardHandlers() { server.Register(); }

    GetUserAccountResponseV3 Fetch() { return server.Ask<GetUserAccountResponseV3>("GetUserAccountV3"); }

    // The limit is worked out from the squad as it is at the call: 0 makes the squad full and 1
    // leaves room for exactly one more player.
    void SetSquadRoom(int places)
    {
        server.Edit([&](Account& account) { account.squad->maxPlayer = Count(account.squad->players) + places; });
    }

    TestServer server;
};

TEST_F(RewardHandlers, TheDailyRewardWaitsADayAndStartsOverAfterTheSeventh)
{
    const ResourceCollection before = *server.Stored().res;
    // Eight claims take the session through 1 to 6, then 0 on the seventh day and 1 again on the
    // eighth.
    for (int day = 1; day <= 8; ++day) {
        server.Ask<ResourceCollection>("ClaimDailyReward");
        EXPECT_EQ(server.Stored().dailyReward->session, day % 7);
        // 23.9 hours are not enough and the further 0.1 completes the day, so a wait that is even
        // slightly short is refused.
        server.AdvanceClock(TimeSpan::Hours(23.9));
        EXPECT_TRUE(server.Refuses("ClaimDailyReward"));
        server.AdvanceClock(TimeSpan::Hours(0.1));
    }
    EXPECT_EQ(server.Stored().res->gem, before.gem + 10 + 40);
    EXPECT_EQ(server.Stored().res->coin, before.coin + 500 + 1500 + 500);
}

TEST_F(RewardHandlers, ATaskPaysItsOwnRewardOnceUntilMidnightInIran)
{
    // Sets the clock 23.8 hours past the next Iranian midnight, 12 minutes before the one after
    // it. The reports and claims that follow fall in one day, and the later step of 0.3 hours, 18
    // minutes, crosses into the next.
    server.AdvanceClock(IranDay::EndOf(server.Now()) + TimeSpan::Hours(23.8) - server.Now());
    // The claim asks for 9999 gems, yet the wallet must gain 300 coins and no gem: the reward
    // comes from the task, not from the request.
    const JobRequest<QString> greedy{9999, "Gem", "match"};
    const auto report = [&](int progress) {
        server.Send("RequestToUpdateTaskV2", DailyTaskCollection("", DailyTask{{{"match", progress, ""}}}));
    };
    const ResourceCollection before = *server.Stored().res;

    report(2);
    EXPECT_TRUE(server.Refuses("RequestToClaimTaskV2", greedy));
    report(4);
    const auto wallet = server.Ask<ResourceCollection>("RequestToClaimTaskV2", greedy);
    EXPECT_EQ(wallet.coin, before.coin + 300);
    EXPECT_EQ(wallet.gem, before.gem);
    report(3);
    EXPECT_TRUE(server.Refuses("RequestToClaimTaskV2", greedy));

    server.AdvanceClock(TimeSpan::Hours(0.3));
    EXPECT_TRUE(server.Refuses("RequestToClaimTaskV2", greedy));
    // A progress of 2 was refused above and 3 is enough here, which pins the target at exactly 3.
    // The new day also needs a new report before it pays.
    report(3);
    EXPECT_FALSE(server.Refuses("RequestToClaimTaskV2", greedy));
}

TEST_F(RewardHandlers, CampaignStepsArePaidInOrderAndOnlyAsPromised)
{
    const QString id = server.Config().campaign.Entry<CampaignDto>("1_KickOff").campaignId;
    const auto step = [&](int index, bool isVip = false, int pick = 0) {
        return CampaignClaim{id, index, isVip, pick}.ToRequest();
    };
    // With a progression of 2 the steps 0 and 1 can be claimed, and step 2 is still refused at the
    // end.
    server.Edit([&](Account& account) { account.campaign->items = {{.campaignId = id, .progression = 2}}; });

    for (const auto& claim : {step(1), step(-1), step(99), step(0, false, 1), CampaignClaim{"unknown"}.ToRequest()})
        EXPECT_TRUE(server.Refuses(ClaimStep, claim)) << Json::Write(claim).toStdString();
    EXPECT_TRUE(server.Ask<CampaignClaim::Reply>(ClaimStep, step(0)).first);
    EXPECT_TRUE(server.Refuses(ClaimStep, step(0)));
    EXPECT_TRUE(server.Refuses(ClaimStep, step(1, false, 3)));

    // Step 1 adds a player, so a full squad refuses it. That refusal must not use the step up,
    // since the same step is claimed as soon as there is room.
    SetSquadRoom(0);
    EXPECT_TRUE(server.Refuses(ClaimStep, step(1)));
    SetSquadRoom(1);
    const QString uid = server.Ask<CampaignClaim::Reply>(ClaimStep, step(1, false, 2)).second;
    EXPECT_EQ(uid.toLongLong(), server.Stored().squad->players.back().uid);
    EXPECT_TRUE(server.Refuses(ClaimStep, step(2)));

    // The welcome period is granted once.
    EXPECT_FALSE(server.Refuses(ClaimStep, step(0, true)));
    server.Transact([](Call& call) { call.Caller().campaign->viplen = call.now; });
    Fetch();
    EXPECT_TRUE(server.Refuses(ClaimStep, step(1, true)));
}

TEST_F(RewardHandlers, EveryPromoCodeWorksOnceAndOneThatCannotBePaidIsKept)
{
    EXPECT_TRUE(server.Refuses(SubmitPromo, Json::Write(QString("guess"))));
    SetSquadRoom(0);
    EXPECT_TRUE(server.Refuses(SubmitPromo, Json::Write(QString("setareh"))));
    SetSquadRoom(1);

    OrderedMap<RewardDto> codes;
    server.Transact([&](Call& call) { codes = call.content.ServerFile<decltype(codes)>("promo_codes", call.now); });
    EXPECT_TRUE(codes.Contains(GameValues::Get().minigameRewardCode));
    for (const auto& [code, reward] : codes) {
        // The code is sent in lower case first, so letter case must not matter. The second time it
        // has a space at its end, which must not make it pass as a code not yet used.
        EXPECT_EQ(server.Ask<GrantedReward>(SubmitPromo, Json::Write(code.toLower())).first, reward.Type());
        EXPECT_TRUE(server.Refuses(SubmitPromo, Json::Write(code + ' ')));
    }
}

TEST_F(RewardHandlers, OnlyARewardMessageIsClaimedOnceAndBeforeItExpires)
{
    const RewardModel tokens{.type = RewardType::AToken, .amount = 4};
    // "prize" is posted twice under one id, but may be claimed once. "note" carries the same
    // reward and is refused for its type. "late" lasts one day, and a clock moved by exactly one
    // day is enough to end it.
    server.Transact([&](Call& call) {
        for (const QString id : {"prize", "prize", "late"})
            Inbox::Post(call.Caller(), {.messageId = id, .reward = tokens, .days = 1}, call.now);
        Inbox::Post(call.Caller(), {.messageId = "note", .type = ServerMessagesType::System, .reward = tokens},
                    call.now);
    });
    const int before = server.Stored().res->analyze;

    server.Ask<GrantedReward>(ClaimMessage, Json::Write(QString("prize")));
    EXPECT_EQ(server.Stored().res->analyze, before + 4);
    for (const QString id : {"prize", "note", "unknown"})
        EXPECT_TRUE(server.Refuses(ClaimMessage, Json::Write(id)));
    server.AdvanceClock(TimeSpan::Days(1));
    EXPECT_TRUE(server.Refuses(ClaimMessage, Json::Write(QString("late"))));
}

TEST_F(RewardHandlers, AnInviterEarnsUpToTheLimitAndNeverLearnsADeviceId)
{
    const Account inviter = server.Stored();
    const QString code = inviter.invite->inviteCode;
    const GameValues& values = GameValues::Get();
    EXPECT_TRUE(server.Refuses("SubmitInviteCode", code));

    QString formerCode;
    // One friend more than the limit is invited. That friend is still paid, while the inviter's
    // gems stop at the limit.
    for (int index = 0; index <= values.inviteLimit; ++index) {
        server.device = "device-of-friend-" + QString::number(index);
        server.Register();
        // A repeated submission answers with the same gems and pays nothing more. The sum starts
        // from the inviter's first gems because a new account begins with as many.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(server.Ask<ResourceCollection>("SubmitInviteCode", code).gem,
                      inviter.res->gem + values.inviteReward);
        EXPECT_TRUE(server.Refuses("SubmitInviteCode", formerCode));
        formerCode = server.Stored().invite->inviteCode;
    }

    server.device = inviter.deviceId;
    EXPECT_EQ(Fetch().res->gem, inviter.res->gem + values.inviteLimit * values.inviteReward);
    EXPECT_FALSE(Json::Write(Fetch()).contains("device-of-friend"));
}

TEST_F(RewardHandlers, DrawCodesFollowThePointsAndAreKept)
{
    const auto codesAt = [&](int points) {
        server.Edit([&](Account& account) { account.ticket->totalPoints = points; });
        const auto draws = Fetch().prize->codes.Items;
        return draws.empty() ? std::vector<QString>{} : draws.back().Value;
    };
    EXPECT_TRUE(codesAt(99).empty());
    const std::vector<QString> first = codesAt(250);
    std::vector<QString> later = codesAt(300);
    // One code for each 100 points: none at 99, two at 250, three at 300. Without its last code
    // the later list must equal the first one, so codes already given do not change.
    ASSERT_EQ(later.size(), 3);
    later.pop_back();
    EXPECT_EQ(later, first);
}

} // namespace
