/*
 * Builds an account from the club data on the device, sends it, and announces success, upon which
 * GetUserAccount fetches the account again. The overalls are synchronised after that announcement.
 * One flag guards the whole sequence against running twice.
 */
#include "net/requests/RegisterTeam.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_Squad.h"
#include "core/util/Utilities.h"
#include "net/requests/Adapters.h"

namespace {

GetUserAccountResponseV3 Registration()
{
    const DataStruct& data = *DataManager::data;
    const QString deviceId = Utilities::DeviceId();
    const auto [squadOverall, formationOverall] = DataManager_Squad::Overalls();

    UserProfileCollection profile(deviceId, data.profile);
    profile.canChangePhoneNumber = false;
    profile.canChangeEmail = false;
    // Designated initialisers must follow the order of declaration in GetUserAccountResponseV3.
    // The optional areas not named here stay absent.
    return {.profile = profile,
            .team = data.team.ToServer(deviceId),
            .squad = SquadCollection{.deviceId = deviceId,
                                     .players = DataManager_Squad::GetServerPlayer(),
                                     .maxPlayer = data.squad.maxPlayer,
                                     .formationOverall = formationOverall,
                                     .squadOverall = squadOverall,
                                     .incFormTotalPurchase = data.squad.incFormTotalPurchase}};
}

} // namespace

Task<> RegisterTeam::TryToRegisterTeam()
{
    // The flag is true during an attempt and stays true after success. A failed attempt clears it,
    // so the user can try again.
    if (_onRegister)
        co_return;
    OnRequest.Raise();
    // Built before the flag is set, so an exception while gathering the data does not block later
    // attempts.
    const QString payload = Json::Write(Registration());

    // Must be set before the co_await: a second call can arrive while this one is suspended, and
    // would otherwise send a second registration.
    _onRegister = true;
    // Unlike every other request, this one is answered with a capital letter.
    _onRegister = co_await Adapters::Request(RequestKind::AddsOrSpends, "RegisterTeamV2", payload, "Done");
    if (!_onRegister)
        co_return;

    // Raised before the overalls are sent, so listeners cannot count on that synchronisation being
    // finished.
    OnResponseSuccess.Raise();
    co_await DataManager_Squad::SyncSquadOverallTheServer();
}
