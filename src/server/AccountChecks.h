#pragma once

#include "net/records/ClubRecords.h"

class Store;

/// What the server accepts as a name, a club or a set of cards. Each of these refuses anything else.
namespace AccountChecks {

void RequireNickname(const QString& nickname);
void RequireTeamName(const QString& teamName);

/// A club of one of the playable leagues.
void RequireClub(const QString& teamUniqId);

/// A device id that may hold an account. Tables show managers under their public ids, so a device whose id looked
/// like one, or was one, would be taken for another manager there.
void RequireDeviceId(Store& store, const QString& deviceId);

/// Every card has a uid, and no two the same.
void RequireOwnUids(const std::vector<PlayerStruct>& cards);

} // namespace AccountChecks
