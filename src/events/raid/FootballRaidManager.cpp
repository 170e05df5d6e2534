/*
 * Lists the active raids as cards and takes the user into one. Open chooses between entering a
 * joined raid directly and asking for payment first; both lead to Join, which sends the request,
 * syncs the wallet, marks the raid as joined and opens its screen. Membership is a list of raid
 * types in DataManager::data, and SetJoined rebuilds the cards whenever it changes that list.
 */
#include "events/raid/FootballRaidManager.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "events/campaign/CampaignHelper.h"
#include "events/raid/FootballRaidController.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"
#include "shell/startup/ConfigManager.h"

namespace {

QString LimitText(int limit)
{
    return limit == FootballRaidConfigDto::Unlimited ? "نامحدود" : QString::number(limit);
}

} // namespace

FootballRaidItem FootballRaidItem::Of(const FootballRaidConfigDto& raid, bool isJoined)
{
    // Null when the raid has no prizes, which leaves the icon empty.
    const RewardDto* firstPrize = raid.PrizeOf(1);
    return {.raidType = raid.raidType,
            .title = raid.title,
            .banner = CampaignHelper::GetSprite(raid.raidType),
            .enterFee = raid.enterFee,
            .enterResourceType = EnumName(raid.FeeType()),
            .totalReward = raid.totalLeaderboardRewards,
            .rewardIcon = firstPrize ? RewardItem::Of(*firstPrize).icon : "",
            .totalTeam = QString("%1 نفر").arg(raid.totalTeam),
            .durationDay = QString("%1 روز").arg(raid.durationDay),
            .playLimit = LimitText(raid.playLimit),
            .loseLimit = LimitText(raid.loseLimit),
            .enter = isJoined ? "ورود" : "عضویت",
            .isJoined = isJoined};
}

FootballRaidManager::FootballRaidManager()
{
    Listen(DataManager::OnReciveFootballRaid, &FootballRaidManager::Initialize);
}

void FootballRaidManager::Initialize(const FootballRaid& userData)
{
    // Rebuilding invalidates pointers into _raids, so code that outlasts a rebuild must hold a
    // copy of its entry.
    _raids.clear();
    for (const auto& [key, raid] : ConfigManager::file.footballRaid.Entries<FootballRaidConfigDto>()) {
        if (raid.isActive)
            _raids.push_back(raid);
    }
    view.cards = Map(_raids, [&](const FootballRaidConfigDto& raid) {
        return FootballRaidItem::Of(raid, Contains(userData.items, raid.raidType));
    });
}

void FootballRaidManager::SetJoined(const QString& raidType, bool isJoined)
{
    FootballRaid& userData = DataManager::data->footballRaid;
    // Removing first keeps a raid type from being listed twice when a joined raid is entered
    // again.
    std::erase(userData.items, raidType);
    if (isJoined)
        userData.items.push_back(raidType);
    Initialize(userData);
}

Task<> FootballRaidManager::Open(QString raidType)
{
    const FootballRaidConfigDto* raid = FindBy(_raids, &FootballRaidConfigDto::raidType, raidType);
    // Inactive raids are left out of _raids, so a known type can still be missing here.
    if (!raid)
        return {};
    if (Contains(DataManager::data->footballRaid.items, raidType))
        return Join(*raid);
    // The callback holds its own copy of the raid, as _raids may be rebuilt before the user
    // confirms.
    ConfirmPaymentManager::Ins().Ask("آیا مایل به ثبت نام در " + raid->title + " هستید؟", raid->enterFee,
                                     raid->FeeType(), [this, raid = *raid] { return Join(raid); });
    return {};
}

// Takes the raid by value, because it is used after the await and again after SetJoined has
// rebuilt _raids.
Task<> FootballRaidManager::Join(FootballRaidConfigDto raid)
{
    const auto reply = co_await RequestToJoinRaid::RequestAs<RaidCallbackResponse>(Json::Write(raid.raidType));
    if (!reply)
        co_return;
    // Checked before any state changes, so a reply without resources or with an unknown status
    // leaves the wallet and the membership as they were.
    if (!reply->res || !EnumParser<FootballRaidStatusType>::TryParse(reply->userRaid.status)) {
        Adapters::ShowBadDataError();
        co_return;
    }
    DataManager_Resources::Sync(*reply->res);
    // Has to come before Setup. For a finished raid with no prize left to claim, Setup removes the
    // membership again, and the reverse order would put it back.
    SetJoined(raid.raidType, true);
    FootballRaidController::Ins().Setup(raid, reply->userRaid, reply->userRaidPlayers);
    // The early returns skip this, so the confirmation is dismissed here after a successful join
    // alone.
    ConfirmPaymentManager::Ins().Deactive();
}
