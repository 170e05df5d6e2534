#include "server/handlers/Handlers.h"

#include "core/data/PackMigration.h"
#include "core/model/ProfileRules.h"
#include "net/records/JobRequest.h"
#include "server/AccountChecks.h"
#include "server/Reports.h"
#include "server/Wallet.h"

namespace {

constexpr qsizetype LongestDeviceText = 100;

QString NoteLogin(Call& call)
{
    const auto [market, model, name] = call.Payload<std::tuple<QString, QString, QString>>();
    UserCollection& user = *call.Caller().user;
    user.marketType = market.left(LongestDeviceText);
    user.deviceModel = model.left(LongestDeviceText);
    user.deviceName = name.left(LongestDeviceText);
    user.LastLogin = call.now;
    return Done;
}

QString StoreOveralls(Call& call)
{
    Reports::StoreOveralls(call, call.Payload<std::pair<int, int>>());
    return Done;
}

QString StoreTasks(Call& call)
{
    Reports::StoreTaskProgress(call, call.Payload<DailyTaskCollection>());
    return Done;
}

/// Gives an older account's cards the uids that the game drew for them. Nothing else of the upload is taken.
QString RepairSquad(Call& call)
{
    const auto sent = call.Payload<std::vector<PlayerStruct>>();
    std::vector<PlayerStruct>& cards = call.Caller().squad->players;
    Require(!cards.empty() && Map(sent, &PlayerStruct::id) == Map(cards, &PlayerStruct::id));
    AccountChecks::RequireOwnUids(sent);

    const bool isRepeat = Map(sent, &PlayerStruct::uid) == Map(cards, &PlayerStruct::uid);
    Require(isRepeat || cards.front().uid == 0);

    const bool lacksPlaces = std::ranges::none_of(cards, &PlayerStruct::formationPosition);
    for (int index = 0; index < Count(cards); ++index) {
        cards[index].uid = sent[index].uid;
        if (lacksPlaces)
            cards[index].formationPosition = index;
    }
    return Done;
}

/// Converts the server's own copy of the older chances, so that an upload cannot grant free packs.
QString MigratePacks(Call& call)
{
    call.Payload<UserPackDataCollection>();
    Account& account = call.Caller();
    if (account.packData->packs.empty() && account.gameplayData->packChance)
        account.packData.emplace(account.deviceId, MigratedPackData(*account.gameplayData->packChance));
    return Done;
}

/// The older pack chances can be erased here, but never written.
QString StoreGameplay(Call& call)
{
    const auto sent = call.Payload<UserGameplayDataCollection>();
    Reports::StoreGameplay(call, sent.gameplay);
    if (!sent.packChance)
        call.Caller().gameplayData->packChance.reset();
    return Done;
}

/// Costs coins, or nothing after a video.
QString ChangeClub(Call& call)
{
    const auto job = call.Payload<JobRequest<QString>>();
    Require(job.price == ProfileRules::ClubChangeCoins || job.price == 0);
    AccountChecks::RequireClub(job.value);

    Account& account = call.Caller();
    if (std::exchange(account.team->teamUniqId, job.value) != job.value)
        Wallet::Charge(account, ResourceType::Coin, job.price);
    return Wallet::Reply(account);
}

} // namespace

void AddAccountHandlers(HandlerTable& table)
{
    table.Add("RequestToUpdatePlayerFormationOverall", StoreOveralls);
    table.Add("RequestToUpdateTaskV2", StoreTasks);
    table.Add("RequestToUpdateTeamUniqueId", ChangeClub);
    table.Add("UpdateGameplayData", StoreGameplay);

    // A restricted account's load needs these too, on its way to the panel that says so.
    table.Add("RequestToUpdateUserLastLogin", NoteLogin, Access::Read);
    table.Add("RequestToUpdatePlayers", RepairSquad, Access::Read);
    table.Add("RequestToUpdatePackChance", MigratePacks, Access::Read);
}
