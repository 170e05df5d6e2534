/*
 * Turns one account reply into the account held by DataManager and announces it to the screens.
 * Run sends the reply down one of two paths: a registered account is merged over the save file,
 * migrated, repaired and announced, while any other gets a new club and the starter screen.
 * DataManager::data has to be in place before the migration, the repairs and the area events,
 * because they all read it. The stage number is set ahead of the steps, and DataManager::Load
 * reads it when an exception ends the run.
 */
#include "core/data/AccountLoad.h"

#include "core/data/AccountRepairs.h"
#include "core/data/CareerStatsMigrator.h"
#include "core/data/DataManager.h"
#include "core/data/SaveFile.h"
#include "engine/platform/Platform.h"
#include "net/PaymentManager.h"
#include "net/requests/Requests.h"

namespace {

const QString NewClubName = "آرسنال";

/// A squad that the server already holds is kept, even when its club record is missing.
DataStruct NewAccount(const GetUserAccountResponseV3& response)
{
    // An empty player list counts as no squad, so the new club then keeps the squad that
    // ForNewClub gave it. Players without a team record still get the new club, with their squad
    // put over its own.
    const bool hasPlayers = response.squad && !response.squad->players.empty();
    if (hasPlayers && response.team)
        return DataStruct::FromServer(response);

    DataStruct data = DataStruct::ForNewClub(NewClubName, response);
    if (hasPlayers)
        data.squad = Squad::FromServer(*response.squad);
    return data;
}

Task<bool> ReportLogin()
{
    const std::tuple login{EnumName(PaymentManager::PayType()), Platform::DeviceModel(), Platform::DeviceName()};
    return RequestToUpdateUserLastLogin::Request(Json::Write(login));
}

} // namespace

template <class Area>
const Area& AccountLoad::Require(int stage, const std::optional<Area>& area, const char* name)
{
    // The stage changes before the check, so that a missing area is reported under its own number
    // and not under the step before it.
    _stage = stage;
    return RequiredArea(area, name);
}

template <class Event, class... Args>
void AccountLoad::Raise(int stage, const Event& event, const Args&... args)
{
    _stage = stage;
    event.Raise(args...);
}

Task<> AccountLoad::Run()
{
    // Only LoadRegisteredAccount clears this flag again, so it stays true while a new account goes
    // through its set-up.
    DataManager::isFirstEntring = true;
    Raise(2, DataManager::OnFirstEntring);
    // This is a copy, because the rest of the run still reads its areas from _response.
    DataManager::serverData = std::make_shared<GetUserAccountResponseV3>(_response);

    // A reply without a user fails here at stage 3 and never becomes a new account. A missing
    // squad or team does lead to a new account, even when the user is marked as initialized.
    if (Require(3, _response.user, "user").isInitialized && _response.squad && _response.team)
        co_await LoadRegisteredAccount();
    else
        StartNewAccount();
}

void AccountLoad::StartNewAccount()
{
    _stage = 4;
    DataManager::data = std::make_shared<DataStruct>(NewAccount(_response));
    Raise(5, DataManager::OnCreateTeam);
    DataManager::OnLoadUnderway.Raise();
    Raise(6, DataManager::OnOpenStarter);
}

Task<> AccountLoad::LoadRegisteredAccount()
{
    DataManager::OnLoadUnderway.Raise();
    // The migration and the repairs work on DataManager::data, so the merge comes first. The
    // migration sets no stage of its own: if it throws, the report shows 24, the last one of the
    // merge.
    MergeWithSaveFile();
    co_await CareerStatsMigrator::TryMigrate();
    // The server's packs go in before the repairs, which migrate the older chances only when this
    // list is empty.
    DataManager::data->packData = Require(27, _response.packData, "packData");
    _stage = 28;
    co_await AccountRepairs::FixSmothing();

    // Listeners hear of the areas only now, so they get the squad with its positions and uids
    // already repaired.
    Announce();
    DataManager::IsDataReady = true;
    Raise(48, DataManager::OnOpenHome);
    DataManager::isFirstEntring = false;
    DataManager::OnAccountLoaded.Raise();

    _stage = 50;
    // The answer is not looked at: OnLoginReported follows a refused report as well. By now the
    // home screen is open, so a slow request does not hold up the player.
    co_await ReportLogin();
    Raise(51, DataManager::OnLoginReported);
}

void AccountLoad::MergeWithSaveFile()
{
    _stage = 8;
    // The save file is the base, and the reply overwrites the areas it carries. What the reply has
    // no part in, such as the equipments and the analyzed matches, survives from the device.
    DataStruct data = SaveFile::Read();

    data.team = Team::FromServer(Require(13, _response.team, "team"));
    data.squad = Squad::FromServer(Require(14, _response.squad, "squad"));
    data.profile = Require(15, _response.profile, "profile");
    data.res = Resources::FromServer(Require(16, _response.res, "res"));
    data.userGameplayData = Require(17, _response.gameplayData, "gameplayData");
    // This shares stage 17 with the line above, so only the area's name tells the two failures
    // apart.
    data.dailyTask = Require(17, _response.dailyTask, "dailyTask");
    data.dailyReward = Require(18, _response.dailyReward, "dailyReward");
    data.facility.stadium = Require(19, _response.stadium, "stadium");
    data.facility.staff = Require(20, _response.staff, "staff");
    data.timers = Require(21, _response.gameTimers, "gameTimers");
    data.campaign = Require(22, _response.campaign, "campaign");
    // The raid and the tournament do not go through Require, so they take no stage and their
    // absence is not checked here.
    data.footballRaid = {_response.footballRaid};
    data.tournament = {_response.tournament};
    data.isInitialized = true;
    data.ticket = Require(23, _response.ticket, "ticket");
    data.careerStats = Require(24, _response.careerStats, "careerStats");

    // The account is swapped in only when every required area was found. A failure above leaves
    // the previous one untouched.
    DataManager::data = std::make_shared<DataStruct>(std::move(data));
}

void AccountLoad::Announce()
{
    // This pointer keeps the account alive while listeners hold references into it, even if one of
    // them causes DataManager::data to be replaced.
    const std::shared_ptr<const DataStruct> data = DataManager::data;
    // The event carries the resources as the server sent them, not the converted ones in data.
    // Reading the optional is fine because the merge has already required it at stage 16. The
    // stage is still 28 here.
    DataManager::OnEncrypted.Raise(*_response.res, _response.key);
    Raise(29, DataManager::OnDataReady);
    Raise(30, DataManager::OnReciveCampaign, data->campaign);
    Raise(30, DataManager::OnReciveFootballRaid, data->footballRaid);
    Raise(31, DataManager::OnReciveProfile, data->profile);
    Raise(32, DataManager::OnReciveResource, data->res);
    Raise(33, DataManager::OnReciveSquad, data->squad);
    Raise(34, DataManager::OnReciveTeam, data->team);
    Raise(35, DataManager::OnReciveStadium, data->facility.stadium);
    Raise(36, DataManager::OnReciveStaff, data->facility.staff);
    Raise(37, DataManager::OnReciveUserGameplayData, data->userGameplayData);
    Raise(38, DataManager::OnRecivePackChance, data->packData);
    Raise(39, DataManager::OnReciveDailyReward, data->dailyReward);
    Raise(40, DataManager::OnReciveDailyTask, data->dailyTask);
    Raise(43, DataManager::OnReciveEquipment, data->facility.equipments);
    Raise(44, DataManager::OnReciveTimers, data->timers);
    Raise(44, DataManager::OnReciveTicket, data->ticket);
    Raise(45, DataManager::OnReciveUserAccount, *_response.user);
    if (_response.invite)
        Raise(46, DataManager::OnReciveInvite, *_response.invite);
}
