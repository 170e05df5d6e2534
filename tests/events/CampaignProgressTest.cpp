/*
 * Follows a campaign's count from the rule that advances it to the report a client sends.
 * ThreeSteps builds the campaign for all three tests: the first calls Advance on it directly, the
 * others report through DataManager_Campaign to a scripted server. Those two depend on shared
 * state, so the campaigns, the account and the clock must be set before a report goes out, and the
 * account is released at the end.
 */
#include "core/config/ConfigEntries.h"
#include "core/config/StoredConfig.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_UserGameplayData.h"
#include "events/campaign/CampaignManager.h"
#include "events/campaign/DataManager_Campaign.h"
#include "net/NetTest.h"

namespace {

using enum CampaignConditionType;

const DateTime Start = DateTime::FromDate({2024, 3, 1});

/// Three steps of five units, two of which open each day.
CampaignDto ThreeSteps(const QString& id, CampaignConditionType type)
{
    // Steps 0 and 1 are open from Start and step 2 opens a day later. The campaign ends after
    // seven days, which puts day 8 in the reports below past its end.
    return {.campaignId = id,
            .title = "بهار",
            .isActive = true,
            .startTime = Start,
            .expireTime = Start + TimeSpan::Days(7),
            .stepsPerDay = 2,
            .steps = std::vector(3, StepDto{.condition = {.type = type, .target = 5}})};
}

TEST(CampaignSteps, AdvanceInOrderAsTheyOpen)
{
    const CampaignDto campaign = ThreeSteps("spring", OpenPack);
    // The rows share one progress, so their order matters. 3 and then 2 fill the five units of
    // step 0, and the count restarts at 0. INT_MAX finishes step 1 alone: the surplus neither
    // carries over nor overflows. Day 0.9 is too early for step 2, and day 8 is tried while that
    // step still waits, so it is the expiry that refuses it. On day 2 no step is left.
    const std::tuple<double, int, CampaignReportReply> reports[] = {
        {-1, 5, {}},
        {0, 0, {true, false, 0, 0}},
        {0, 3, {true, false, 0, 3}},
        {0, 2, {true, true, 1, 0}},
        {0, INT_MAX, {true, true, 2, 0}},
        {0.9, 5, {}},
        {8, 5, {}},
        {1, 5, {true, true, 3, 0}},
        {2, 5, {}},
    };
    Campaign progress;
    for (const auto& [day, amount, reply] : reports)
        EXPECT_EQ(campaign.Advance(progress, amount, Start + TimeSpan::Days(day)), reply) << day << " " << amount;
}

using CampaignReports = NetTest;

TEST_F(CampaignReports, GoOnlyToStepsThatWaitForThemAndTakeTheServersCount)
{
    const QString uri = "RequestToUpdateCampaignConditionTarget";
    scene.Add<CampaignManager>();
    // Only the first campaign waits for opened packs, so the second must get no report although it
    // is running too.
    CampaignManager::Campaigns = {ThreeSteps("packs", OpenPack), ThreeSteps("fuses", FusePlayers)};
    DataManager::data = std::make_shared<DataStruct>();
    GameClock::Set(Start + TimeSpan::Hours(1));
    QStringList toasts;
    // The handler writes to toasts, which is declared first and therefore outlives the
    // subscription.
    const Subscription onToast = Hooks::OnSuccessToast.Subscribe([&](const QString& text) { toasts << text; });

    // Each reply stands beside the progression and count the account should hold after it. The
    // first is accepted with a count of 0, and the record keeps the 3 just reported. The second is
    // refused, so its 2 and 2 are ignored, as is its finished flag. The third finishes the step,
    // and the server's 1 and 1 replace 0 and 3.
    const std::pair<CampaignReportReply, std::pair<int, int>> replies[] = {
        {{true, false, 0, 0}, {0, 3}}, {{false, true, 2, 2}, {0, 3}}, {{true, true, 1, 1}, {1, 1}}};
    for (const auto& [reply, counters] : replies) {
        server.Answer(uri, Json::Write(reply));
        Frames::Await(DataManager_Campaign::UpdateCondition(OpenPack, 3));
        const CampaignCollectionItem& record = DataManager::data->campaign.items.at(0);
        EXPECT_EQ(std::pair(record.progression, record.conditionTarget), counters);
    }
    const QString report = R"({"campaignId":"packs","progression":0,"reward":0,"rewardVip":0,"conditionTarget":3})";
    // Every report carries the 3 units of its own event and not a running total, which would have
    // made the second one 6.
    EXPECT_EQ(server.Payloads(uri), QStringList(3, report));
    // One toast for three replies: the refused one also had its finished flag set, but announces
    // nothing.
    EXPECT_EQ(toasts, QStringList{"ماموریت بهار انجام شد"});
    DataManager::data.reset();
}

TEST_F(CampaignReports, TwoEventsWithTheSamePayloadAreTwoReportsEachWithItsOwnKey)
{
    scene.Add<CampaignManager>();
    CampaignManager::Campaigns = {ThreeSteps("packs", OpenPack)};
    // The reference points into the shared account, so it must not be used once DataManager::data
    // is reset.
    DataStruct& account = *(DataManager::data = std::make_shared<DataStruct>());
    GameClock::Set(Start + TimeSpan::Hours(1));
    // A task claimed today counts nothing more, so that its two reports carry the same list.
    storedConfig.task.data["DailyTask"] = Json::Write(std::vector<TaskModel>{{.id = "fuse", .isActive = true}});
    account.dailyTask.tasks = {{"fuse", 0, "2024-03-01"}};

    const std::tuple<QString, QString, std::function<Task<>()>> reports[] = {
        {"RequestToUpdateCampaignConditionTarget", Json::Write(CampaignReportReply{true, false, 0, 0}),
         [] { return DataManager_Campaign::UpdateCondition(OpenPack, 3); }},
        {"RequestToUpdateTaskV2", "done",
         [] { return DataManager_UserGameplayData::RequestToUpdateTaskServerData("fuse", 1); }},
    };
    for (const auto& [uri, reply, report] : reports) {
        SCOPED_TRACE(uri.toStdString());
        // Every reply to the first is lost, though the server may have counted it.
        server.Script(uri, {{.status = 500}});
        const qsizetype first = server.keys.size();
        Frames::Await(report());
        // Gathers all the keys under which the first report went out, however often it was sent.
        const QSet<QByteArray> lost(server.keys.begin() + first, server.keys.end());
        Frames::Pass(2.1);
        server.Answer(uri, reply);
        Frames::Await(report());
        const QStringList payloads = server.Payloads(uri);
        // A set drops duplicates, so a size of 1 means that all payloads were equal and only the
        // key can tell the two events apart.
        EXPECT_EQ(QSet(payloads.begin(), payloads.end()).size(), 1) << "the same payload";
        EXPECT_FALSE(lost.contains(server.keys.back())) << "the second event is a report of its own";
    }
    // The lost report added nothing on this side, so the account holds the 3 of the second one and
    // not 6.
    EXPECT_EQ(account.campaign.items.at(0).conditionTarget, 3) << "the second report was taken";
    TakeErrors();
    DataManager::data.reset();
}

} // namespace
