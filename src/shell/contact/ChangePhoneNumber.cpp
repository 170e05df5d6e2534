/*
 * Registers a phone number in two steps. `SendSMS` opens the code panel only if its request
 * succeeds, and `Verify` sends the number together with the typed code. A failed step leaves the
 * panels as they are for another try.
 */
#include "shell/contact/ChangePhoneNumber.h"

#include "core/data/DataManager_Profile.h"
#include "core/util/Utilities.h"
#include "net/records/CodeProof.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

Task<> ChangePhoneNumber::SendSMS()
{
    if (!Utilities::IsValidIranianPhoneNumber(view.input))
        LocalNotificationManager::Ins().Error("شماره تلفن صحیح وارد نشده است");
    else if (co_await RequestToSendSMS::Request(Json::Write(view.input)))
        view.verifyPanel = true;
}

Task<> ChangePhoneNumber::Verify()
{
    // Copied so that the profile gets the number that was verified, even if the field changes
    // during the request.
    const QString number = view.input;
    // A code that is too short is refused here, without a request.
    if (view.verifyInput.size() < MinCodeLength) {
        LocalNotificationManager::Ins().Error("کد تایید اشتباه وارد شده است");
        co_return;
    }
    if (!co_await RequestToVerifyPhoneNumber::Request(Json::Write(CodeProof{.value = {number, view.verifyInput}})))
        co_return;
    DataManager_Profile::OnChangePhoneNumber(number);
    LocalNotificationManager::Ins().Success("شماره تلفن شما با موفقیت ثبت شد.");
    Close();
}
