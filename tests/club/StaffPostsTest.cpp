/*
 * Checks how staff contracts are used up, reported to campaigns and ended. The fixture puts the
 * three post managers, the campaign manager and the staff manager into a scene with an empty
 * account, and the tests write contracts straight into that account. One test follows the staff on
 * duty through the upload and the campaign reports, the other follows expired contracts through
 * refused and accepted removals. Both judge the outcome mainly by the payloads that the fake
 * server received.
 */
#include "club/staff/StaffManager.h"
#include "core/data/DataManager.h"
#include "events/campaign/CampaignManager.h"
#include "net/NetTest.h"
#include "shell/notices/LocalNotificationManager.h"

namespace {

const QString Removal = "RequestToRemoveStaff";
const QString Report = "RequestToUpdateCampaignConditionTarget";

/// The three posts of an account with nobody on duty.
class StaffPosts : public NetTest {
protected:
    StaffPosts()
    {
        DataManager::data = std::make_shared<DataStruct>();
        scene.Add<LocalNotificationManager>();
        scene.Add<CampaignManager>();
        scene.Add<HeadcoachManager>();
        scene.Add<TrainingCoachManager>();
        scene.Add<DoctorManager>();
        scene.Add<StaffManager>();
    }

    ~StaffPosts() override { DataManager::data.reset(); }

    static StaffItem& Post(StaffType type) { return DataManager::data->facility.staff[type]; }
    // Gives the post one contract and puts its holder on duty. Zero matches make a contract that
    // has run out.
    static void Employ(StaffType type, const QString& id, int matches) { Post(type) = {id, {{{id, matches}}}}; }

    static CampaignDto CampaignFor(CampaignConditionType type)
    {
        const DateTime start = DateTime::FromDate({2024, 3, 1});
        // An hour after the start the campaign is running, with most of its day left.
        GameClock::Set(start + TimeSpan::Hours(1));
        return {.campaignId = EnumName(type),
                .isActive = true,
                .startTime = start,
                .expireTime = start + TimeSpan::Days(1),
                .steps = {{.condition = {.type = type, .target = 5}}}};
    }
};

TEST_F(StaffPosts, OnlyThoseOnDutyGoIntoTheUploadAndCountForCampaigns)
{
    using enum CampaignConditionType;
    CampaignManager::Campaigns = Map(std::vector{UseHeadcoach, UseTrainingCoach, UseDoctor}, CampaignFor);
    server.Answer(Report, Json::Write(CampaignReportReply{true, false, 0, 0}));
    Employ(StaffType::HeadCoach, "boss", 3);
    Employ(StaffType::Doctor, "medic", 7);
    Employ(StaffType::TrainingCoach, "rested", 4);
    // The contract with its 4 matches stays, but the post has its default holder again. This coach
    // is therefore employed without being on duty.
    Post(StaffType::TrainingCoach).current = "DEFAULT";

    // Item1 is the post, 0 for the head coach and 2 for the doctor, followed by the holder's id
    // and the matches left. The training coach's post gives an empty string.
    EXPECT_EQ(HeadcoachManager::Ins().UseHeadCoach(),
              R"({"price":0,"priceType":"","value":{"Item1":0,"Item2":"boss","Item3":3}})");
    EXPECT_EQ(TrainingCoachManager::Ins().UseTrainingCoach(), "");
    EXPECT_EQ(DoctorManager::Ins().UseDoctor(),
              R"({"price":0,"priceType":"","value":{"Item1":2,"Item2":"medic","Item3":7}})");

    Frames::Await(HeadcoachManager::Ins().Sync(2));
    Frames::Await(TrainingCoachManager::Ins().Sync(2));
    Frames::Await(DoctorManager::Ins().Sync(2));
    QStringList reports;
    // Each campaign's id is the name of its condition, so id and target together show who was
    // reported. The training coach is synced as well but must leave no report.
    for (const QString& payload : server.Payloads(Report)) {
        const auto report = Json::Read<CampaignCollectionItem>(payload);
        reports << report.campaignId + QString::number(report.conditionTarget);
    }
    EXPECT_EQ(reports, (QStringList{"UseHeadcoach2", "UseDoctor2"}));
    EXPECT_EQ(DoctorManager::Ins().view.matchesLeft, 7);
}

TEST_F(StaffPosts, ContractsThatRunOutTogetherEndOnceEachAndARefusalIsTriedAgain)
{
    // The refusal meets the coach's first removal, and the acceptance serves both his second and
    // the doctor's.
    server.Script(Removal, {FakeServer::Refusal("نه"), FakeServer::Data("done")});
    Employ(StaffType::HeadCoach, "boss", 0);
    Frames::Await(StaffManager::Ins().Initialize());
    // A refused removal must leave the coach in his post, or the next Initialize would find
    // nothing to try again.
    EXPECT_EQ(Post(StaffType::HeadCoach).current, "boss");

    Employ(StaffType::Doctor, "medic", 0);
    Frames::Await(StaffManager::Ins().Initialize());
    Frames::Pass(1);
    const QString coach = R"({"Item1":0,"Item2":"boss"})";
    // The coach appears twice, for the refusal and the retry, and the doctor once. A contract
    // ended twice would add a fourth payload.
    EXPECT_EQ(server.Payloads(Removal), (QStringList{coach, coach, R"({"Item1":2,"Item2":"medic"})"}));
    EXPECT_TRUE(Post(StaffType::HeadCoach).IsDefault());
    EXPECT_TRUE(Post(StaffType::Doctor).IsDefault());
}

} // namespace
