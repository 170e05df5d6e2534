#pragma once

#include "core/model/Facility.h"
#include "core/model/GameTimers.h"
#include "core/model/Profile.h"
#include "core/model/Progress.h"
#include "core/model/Resources.h"
#include "core/model/UserGameplayData.h"

struct AccountKey {
    QString deviceId;
};
BOOST_DESCRIBE_STRUCT(AccountKey, (), (deviceId))

/// An area of the account as it travels: its owner's id, then the area's own fields. Assigning one to an `Area`
/// drops the id.
template <class Area>
struct AreaCollection : AccountKey, Area {
    AreaCollection() = default;
    explicit AreaCollection(QString deviceId) : AccountKey{std::move(deviceId)} {}
    AreaCollection(QString deviceId, Area area) : AccountKey{std::move(deviceId)}, Area(std::move(area)) {}

    BOOST_DESCRIBE_CLASS(AreaCollection, (AccountKey, Area), (), (), ())
};

using UserProfileCollection = AreaCollection<Profile>;
using StadiumCollection = AreaCollection<Stadium>;
using StaffCollection = AreaCollection<Staff>;
using UserGameplayDataCollection = AreaCollection<UserGameplayData>;
using UserPackDataCollection = AreaCollection<UserPackData>;
using DailyTaskCollection = AreaCollection<DailyTask>;
using DailyRewardCollection = AreaCollection<DailyReward>;
using GameTimersCollection = AreaCollection<GameTimers>;
using CampaignCollection = AreaCollection<Campaign>;
using LeaderboardTicketCollection = AreaCollection<LeaderboardTicket>;

using StadiumCollectionItem = StadiumItem;

/// The account's header, which only the server writes.
struct UserCollection {
    QString deviceId;
    /// Whether a club has been registered.
    bool isInitialized = false;
    int lastUpdateIndex = 0;
    QString ipAddress;
    QString marketType;
    QString deviceModel;
    QString deviceName;
    QString payload;
    bool removed = false;
    QString lastDeviceId;
    DateTime CreatAt;
    DateTime UpdateAt;
    DateTime LastLogin;
    /// The account is restricted until this moment.
    DateTime RestrictedTime;

    /// Whether the account is less than a day old.
    bool HasLife(DateTime now) const { return CreatAt + TimeSpan::Days(1) > now; }
};
BOOST_DESCRIBE_STRUCT(UserCollection, (),
                      (deviceId, isInitialized, lastUpdateIndex, ipAddress, marketType, deviceModel, deviceName,
                       payload, removed, lastDeviceId, CreatAt, UpdateAt, LastLogin, RestrictedTime))
