#pragma once

#include "core/model/DataStruct.h"
#include "engine/scene/SceneSingleton.h"
#include "net/records/GetUserAccountResponseV3.h"

#include <functional>

/// Owns the account on the device, and tells the screens when an area of it has changed. The `DataManager_<Area>`
/// classes change it.
class DataManager : public SceneSingleton<DataManager> {
public:
    /// Null until the first load, and replaced by each. Read it again after a `co_await`.
    static inline std::shared_ptr<DataStruct> data;

    /// The last account reply, for the parts that `data` has no area for.
    static inline std::shared_ptr<GetUserAccountResponseV3> serverData;

    /// True once a registered account's load has raised its events.
    static inline bool IsDataReady = false;

    /// True from the start of a load until a registered account has reached the home screen.
    static inline bool isFirstEntring = false;

    // The steps of a load.
    static inline Event<> OnFirstEntring;
    /// A new account is in place, and its set-up can begin.
    static inline Event<> OnCreateTeam;
    /// Time for the loading bar's sequence.
    static inline Event<> OnLoadUnderway;
    static inline Event<> OnOpenStarter;
    static inline Event<const ResourceCollection&, const QString&> OnEncrypted;
    /// Every area of a registered account is in place. The events of the areas follow.
    static inline Event<> OnDataReady;
    static inline Event<> OnOpenHome;
    /// The home screen is open, and every listener has heard its area.
    static inline Event<> OnAccountLoaded;
    static inline Event<> OnLoginReported;
    static inline Event<> OnError;

    // An area was loaded or changed.
    static inline Event<const UserCollection&> OnReciveUserAccount;
    static inline Event<const Profile&> OnReciveProfile;
    static inline Event<const Resources&> OnReciveResource;
    static inline Event<const Team&> OnReciveTeam;
    static inline Event<const Squad&> OnReciveSquad;
    static inline Event<const UserGameplayData&> OnReciveUserGameplayData;
    static inline Event<const DailyTask&> OnReciveDailyTask;
    static inline Event<const UserPackData&> OnRecivePackChance;
    static inline Event<const DailyReward&> OnReciveDailyReward;
    static inline Event<const Stadium&> OnReciveStadium;
    static inline Event<const Staff&> OnReciveStaff;
    static inline Event<const Equipments&> OnReciveEquipment;
    static inline Event<const InviteCollection&> OnReciveInvite;
    static inline Event<const GameTimers&> OnReciveTimers;
    static inline Event<const Campaign&> OnReciveCampaign;
    static inline Event<const FootballRaid&> OnReciveFootballRaid;
    static inline Event<const LeaderboardTicket&> OnReciveTicket;

    DataManager();
    ~DataManager() override;

    /// Installs the account of a reply. A failure raises `OnError` and is reported to the server.
    static Task<> Load(GetUserAccountResponseV3 response);

    /// Writes the save file, but only when `dothejob` is true. Changes to the areas that the server keeps need no call.
    static void Save(bool dothejob);

private:
    /// The wallet and the squad as the game shows them now, and a way to put them back without a word to the screens.
    static std::function<void()> TakeAccount();

    /// Takes the wallet and the squad as the server holds them now, once the requests on their way have ended. What
    /// the wallet gained was shown as it was answered, so it is not shown again. An account that cannot be read is
    /// read again as soon as the line carries a reply, until the game holds the server's.
    static Task<> CatchUp();

    /// Takes the wallet and the squad of an account read afresh. False when it could not be read.
    static Task<bool> TakeTheServersAccount();

    /// A kept reply has been put back since the account was last read.
    static inline bool _isBehind = false;
    static inline bool _isCatchingUp = false;
};
