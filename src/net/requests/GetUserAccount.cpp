/*
 * Loads the account and announces the outcome through events. The constructor ties the load to the
 * players database and to a successful registration, so those triggers work once the scene object
 * exists. TryToGetUserAccount wraps Fetch in the events, while Fetch alone can be used for a
 * silent read.
 */
#include "net/requests/GetUserAccount.h"

#include "core/players/PlayersHolder.h"
#include "engine/json/Json.h"
#include "net/records/GetUserAccountResponseV3.h"
#include "net/requests/RegisterTeam.h"
#include "net/requests/SubmitLogs.h"
#include "net/transport/HClientV3.h"

Task<std::optional<GetUserAccountResponseV3>> GetUserAccount::Fetch()
{
    const ResponseStruct response =
        co_await HClientV3::Ins().SendAsync({.uri = "GetUserAccountV3"}, RequestKind::Reads);
    if (response.IsFailure())
        co_return std::nullopt;

    // Filled in the handler and awaited below it, because co_await is not allowed inside a
    // handler.
    Task<> report;
    try {
        // An empty result that comes without a JsonError is returned as it is, with no report.
        // Exceptions of other types are not caught here.
        co_return Json::ReadOptional<GetUserAccountResponseV3>(response.data);
    } catch (const JsonError& error) {
        report = SubmitLogs::Request("Failed to deserialize GetUserAccountResponse: " + error.Message());
    }
    co_await report;
    co_return std::nullopt;
}

GetUserAccount::GetUserAccount()
{
    Listen(PlayersHolder::OnReciveData, &TryToGetUserAccount);
    Listen(RegisterTeam::OnResponseSuccess, &TryToGetUserAccount);
}

Task<> GetUserAccount::TryToGetUserAccount()
{
    OnRequest.Raise();
    if (const auto account = co_await Fetch()) {
        // The account lives until this block ends, so a listener whose work continues after Raise
        // returns needs its own copy. OnResponseSuccess follows once the listeners have been
        // called.
        OnResponse.Raise(*account);
        OnResponseSuccess.Raise();
    } else {
        OnResponseFailed.Raise();
    }
}
