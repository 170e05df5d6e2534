#include "server/handlers/Handlers.h"

#include "engine/base/Lists.h"
#include "server/Wallet.h"
#include "server/contests/Raid.h"
#include "server/rewards/Rewards.h"
#include "server/season/PlayedMatch.h"

/// The account's latest raid of each kind. It is still in those whose kind its record lists.
struct LatestRaids {
    OrderedMap<std::int64_t> ids;
};
BOOST_DESCRIBE_STRUCT(LatestRaids, (), (ids))

namespace {

void Prepare(Call& call)
{
    Raid::Prepare(call);
    for (const auto& [key, raid] : call.config.footballRaid.Entries<FootballRaidConfigDto>()) {
        raid.FeeType();
        // A claim answers with the wallet alone.
        for (const RewardDto& prize : raid.leaderboardRewards) {
            if (!RewardKinds::ResourceOf(prize.Type()))
                throw Error("The raid '" + key + "' has a prize that is no resource");
        }
    }
}

Raid LatestRaid(Call& call, const Account& account, const QString& raidType)
{
    const auto& ids = call.Document<LatestRaids>(account).ids;
    return Raid::Load(call, Required(ids.Find(raidType), "شما در این نبرد شرکت نکرده‌اید."));
}

Raid PayAndJoin(Call& call, const QString& raidType)
{
    Account& account = call.Caller();
    for (const auto& [key, terms] : call.config.footballRaid.Entries<FootballRaidConfigDto>()) {
        if (!terms.isActive || terms.raidType != raidType)
            continue;
        Wallet::Charge(account, terms.FeeType(), terms.enterFee);
        const Raid raid = Raid::Join(call, terms);
        account.footballRaid.push_back(raidType);
        call.Document<LatestRaids>().ids[raidType] = raid.id;
        return raid;
    }
    throw Refusal("این نبرد پیدا نشد.");
}

/// Charges only a caller who is in no raid of the kind. One who has won nothing leaves on seeing the result.
QString JoinOrEnter(Call& call)
{
    Account& account = call.Caller();
    const auto raidType = call.Payload<QString>();
    const Raid raid =
        Contains(account.footballRaid, raidType) ? LatestRaid(call, account, raidType) : PayAndJoin(call, raidType);
    if (raid.Status(call.now) == FootballRaidStatusType::finished && !raid.CallersPrize(call))
        std::erase(account.footballRaid, raidType);
    return Json::Write(RaidCallbackResponse{raid.Summary(call.now), raid.Standings(call), account.res});
}

/// A repeat pays nothing but succeeds, so that a game whose reply was lost still learns that it has left the raid.
QString ClaimPrize(Call& call)
{
    Account& account = call.Caller();
    const auto raidType = call.Payload<QString>();
    Raid raid = LatestRaid(call, account, raidType);
    Require(raid.Status(call.now) == FootballRaidStatusType::finished, "نبرد هنوز به پایان نرسیده است.");
    const RewardDto& prize =
        Required(raid.CallersPrize(call), "رتبه شما در این نبرد جایزه‌ای ندارد.");

    if (!std::exchange(raid.RecordOf(account).isRewardClaimed, true)) {
        Rewards::Pay(account, RewardKinds::Picked(prize));
        std::erase(account.footballRaid, raidType);
        raid.Save(call);
    }
    return Wallet::Reply(account);
}

/// A raid that cannot be read, or that has lost the account, counts nothing and leaves the match to be played.
void CountMatch(Call& call, Account& account, const PlayedMatch& match)
{
    for (const QString& raidType : account.footballRaid) {
        const std::int64_t* id = call.Document<LatestRaids>(account).ids.Find(raidType);
        std::optional<Raid> raid = id ? Raid::TryLoad(call, *id) : std::nullopt;
        if (!raid || raid->Status(call.now) != FootballRaidStatusType::active ||
            !FindBy(raid->entrants, &RaidEntrant::accountId, account.id))
            continue;
        raid->CountMatch(raid->RecordOf(account), {match.goalsFor, match.goalsAgainst});
        raid->Save(call);
    }
}

} // namespace

void AddRaidHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Prepare);
    table.Listen(table.OnMatchPlayed, CountMatch);
    table.Add("RequestToJoinRaid", JoinOrEnter);
    table.Add("RequestToClaimRaidReward", ClaimPrize);
}
