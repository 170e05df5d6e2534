#include "server/handlers/Handlers.h"

#include "core/config/GameValues.h"
#include "core/model/Team.h"
#include "core/players/InitialePlayer.h"
#include "core/players/PlayersHolder.h"
#include "core/util/SecureRandom.h"
#include "server/AccountChecks.h"
#include "server/ClientAddress.h"
#include "server/HourlyQuota.h"
#include "server/Reports.h"
#include "server/content/HeldConfiguration.h"

namespace {

/// The game expects the capital letter from this request alone.
constexpr char Registered[] = "Done";

constexpr int InviteCodeLength = 7;

const QString TooManyAccounts =
    "از این شبکه در یک ساعت گذشته حساب‌های بسیاری ساخته شده است. لطفاً %1 دیگر دوباره تلاش کنید.";

void Prepare(Call& call)
{
    // Registrations count for an hour, so a data folder from before they were counted by network starts them anew.
    if (!call.store.HasColumn("registrations", "prefix"))
        call.store.ExecuteScript("DROP TABLE IF EXISTS registrations");
    call.store.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS invite_codes (code TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts);
        CREATE TABLE IF NOT EXISTS registrations (
            address TEXT NOT NULL, prefix TEXT NOT NULL, registered_at INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS registrations_by_address ON registrations (address, registered_at);
        CREATE INDEX IF NOT EXISTS registrations_by_prefix ON registrations (prefix, registered_at);
    )");
}

/// Counts the registration against the client's address and network, or refuses when either has made too many
/// accounts. Each account takes some kilobytes of the disk for good.
void CountRegistration(Call& call)
{
    call.store.Execute("DELETE FROM registrations WHERE registered_at < ?", (call.now - HourlyQuota::Window).ticks);
    const QString prefix = ClientAddress::PrefixOf(call.clientAddress);
    const auto require = [&](const char* sql, const QString& key, int most) {
        HourlyQuota::Require(call, call.store.Query<int, std::int64_t>(sql, key).front(), most, TooManyAccounts);
    };
    require("SELECT COUNT(*), MIN(registered_at) FROM registrations WHERE address = ?", call.clientAddress,
            call.quotas.accountsForEachAddress);
    require("SELECT COUNT(*), MIN(registered_at) FROM registrations WHERE prefix = ?", prefix,
            call.quotas.accountsForEachPrefix);
    call.store.Execute("INSERT INTO registrations VALUES (?, ?, ?)", call.clientAddress, prefix, call.now.ticks);
}

/// Enough to play a dozen matches and try each feature.
ResourceCollection StartingWallet(const QString& deviceId)
{
    return {.deviceId = deviceId,
            .gem = 150,
            .coin = 5000,
            .t_token = 600,
            .analyze = 5,
            .energy = GameValues::Get().energyMax,
            .boosterSe = 2,
            .boosterRa = 3,
            .skillSe = 2,
            .skillRa = 3};
}

/// What a device is told before it has registered. Nothing of it is stored.
GetUserAccountResponseV3 Newcomer(const Call& call)
{
    const QString& deviceId = call.request.deviceId;
    return {.user = UserCollection{.deviceId = deviceId,
                                   .CreatAt = call.now,
                                   .UpdateAt = call.now,
                                   .LastLogin = call.now,
                                   .RestrictedTime = call.now - TimeSpan::Days(1)},
            .profile =
                UserProfileCollection(deviceId, {.nickname = "", .phoneNumber = "", .email = "", .currentLevel = 1}),
            .res = StartingWallet(deviceId),
            .gameplayData = UserGameplayDataCollection(deviceId)};
}

GetUserAccountResponseV3 NewAccount(const Call& call)
{
    const QString& deviceId = call.request.deviceId;
    const DateTime nextEnergy = call.now + TimeSpan::Minutes(GameValues::Get().energyRefillTime);

    GetUserAccountResponseV3 account = Newcomer(call);
    account.user->isInitialized = true;
    account.dailyTask.emplace(deviceId);
    account.packData.emplace(deviceId, UserPackData{.chanceMultiplier = 1});
    account.dailyReward.emplace(deviceId, DailyReward{.time = (call.now - TimeSpan::Minutes(1)).ticks});
    account.stadium.emplace(deviceId);
    account.staff.emplace(deviceId);
    account.invite = InviteCollection{.deviceId = deviceId};
    account.gameTimers.emplace(deviceId, GameTimers{.energyLastUpdateTime = nextEnergy.ticks});
    account.prize = PrizeCollection{.deviceId = deviceId};
    account.campaign.emplace(deviceId);
    account.careerStats.emplace();
    account.ticket.emplace(deviceId);
    return account;
}

/// Takes only the choice of cards and their places, which must be those that the game draws. Their state is that of
/// the database's records.
std::vector<PlayerStruct> StartingCards(const std::vector<PlayerStruct>& sent)
{
    Require(Count(sent) == InitialePlayer::SquadSize);
    AccountChecks::RequireOwnUids(sent);

    std::set<int> places;
    std::set<QString> ids;
    return Map(sent, [&](const PlayerStruct& choice) {
        Require(PlayersHolder::HasId(choice.id) && ids.insert(choice.id).second && choice.level == 0);
        Require(HasIndex(sent, choice.formationPosition) && places.insert(choice.formationPosition).second);
        const PlayerRecord record = PlayersHolder::FindById(choice.id);
        const InitialePlayer::StartingPlace place = InitialePlayer::PlaceOf(choice.formationPosition);
        Require(record->MainPosition() == place.position);
        Require(record->Rarity() == PlayerType::Standard ||
                (place.mayBePremium && record->Rarity() == PlayerType::Premium));

        PlayerStruct card = record->ToServer();
        card.uid = choice.uid;
        card.formationPosition = choice.formationPosition;
        card.stamina = Player::MaxStamina;
        return card;
    });
}

TeamCollection StartingClub(const TeamCollection& sent, const QString& deviceId)
{
    AccountChecks::RequireClub(sent.teamUniqId);
    AccountChecks::RequireTeamName(sent.teamName);
    Team team = Team::ForNewClub(sent.teamName);
    team.teamUniqId = sent.teamUniqId;
    return team.ToServer(deviceId);
}

/// In lower case, as the game sends codes, and without the characters that are easily confused.
QString IssueInviteCode(Store& store, std::int64_t accountId)
{
    const QString alphabet = "abcdefghjkmnpqrstuvwxyz23456789";
    for (;;) {
        QString code;
        while (code.size() < InviteCodeLength)
            code += alphabet[SecureRandom::NextInt(0, Count(alphabet) - 1)];
        if (store.Value<int>("INSERT OR IGNORE INTO invite_codes VALUES (?, ?) RETURNING 1", code, accountId))
            return code;
    }
}

QString SendAccount(Call& call)
{
    if (!call.IsRegistered())
        return Json::Write(Newcomer(call));
    call.handlers.OnAccountRead.Raise(call, call.Caller());
    // The former device's id would log in as whatever that device registers next: it stays on the server.
    GetUserAccountResponseV3 record = call.Caller().Record();
    if (record.user)
        record.user->lastDeviceId.clear();
    return Json::Write(record);
}

QString Register(Call& call)
{
    if (call.IsRegistered())
        return Registered;

    const QString& deviceId = call.request.deviceId;
    AccountChecks::RequireDeviceId(call.store, deviceId);
    CountRegistration(call);
    const auto sent = call.Payload<GetUserAccountResponseV3>();
    const SquadCollection squad = Required(sent.squad);

    GetUserAccountResponseV3 record = NewAccount(call);
    record.profile->nickname = Required(sent.profile).nickname;
    AccountChecks::RequireNickname(record.profile->nickname);
    record.team = StartingClub(Required(sent.team), deviceId);
    record.squad = SquadCollection{.deviceId = deviceId, .players = StartingCards(squad.players)};

    Account& account = call.AccountById(call.store.Create(deviceId, record));
    account.user->payload = account.publicId; // The id that the profile shows.
    account.invite->inviteCode = IssueInviteCode(call.store, account.id);
    HeldConfiguration::TakeDevicesFetch(call, account);
    Reports::StoreOveralls(call, {squad.squadOverall, squad.formationOverall});
    call.handlers.OnAccountRead.Raise(call, account);
    return Registered;
}

} // namespace

void AddRegistrationHandlers(HandlerTable& table)
{
    table.Listen(table.OnStart, Prepare);
    // The whole account, brought up to date: kept, it would be both large and stale.
    table.Add("GetUserAccountV3", SendAccount, Access::Anyone, Replay::Fresh);
    table.Add("RegisterTeamV2", Register, Access::Anyone);
}
