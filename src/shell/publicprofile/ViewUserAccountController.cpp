/*
 * Fetches a manager's record and raises it with false, for not a computer's team; a failed request
 * raises nothing.
 */
#include "shell/publicprofile/ViewUserAccountController.h"

#include "net/requests/Requests.h"

Task<> ViewUserAccountController::OnClick(QString id)
{
    if (id.isEmpty())
        co_return;
    if (const auto profile = co_await RequestToViewUserAccount::RequestAs<ViewUserAccountResponse>(Json::Write(id)))
        OnResponse.Raise(*profile, false);
}
