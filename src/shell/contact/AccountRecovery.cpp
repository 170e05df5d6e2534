/*
 * Moves through recovery in two steps, each of which must succeed before the next. SendCode checks
 * the contact and opens the code panel once the server has accepted the request. Verify sends
 * contact and code together, then clears local data and restarts the game. The two constructors
 * supply the profile field, the check, the requests and the messages for phone or email.
 */
#include "shell/contact/AccountRecovery.h"

#include "core/data/DataManager.h"
#include "core/data/DataManager_AnalyzedMatches.h"
#include "core/util/Utilities.h"
#include "net/records/CodeProof.h"
#include "net/requests/Requests.h"
#include "season/flow/UnsettledDay.h"
#include "shell/notices/LocalNotificationManager.h"

Task<> AccountRecovery::SendCode()
{
    const QString contact = view.input;
    // An empty input is excluded first, because it would equal the field of a profile with no
    // contact registered and give the wrong message. It goes on to the validity check instead.
    if (!contact.isEmpty() && contact == DataManager::data->profile.*_terms.registered)
        LocalNotificationManager::Ins().Error(_terms.alreadyRegisteredToast);
    else if (!_terms.isValid(contact))
        LocalNotificationManager::Ins().Error(_terms.invalidToast);
    else if (co_await _terms.sendCode(Json::Write(contact)))
        view.verifyPanel = true;
}

Task<> AccountRecovery::Verify()
{
    // Stops a code that is too short before it costs a request.
    if (view.verifyInput.size() < MinCodeLength) {
        LocalNotificationManager::Ins().Error("فرمت کد تایید اشتباه وارد شده است");
        co_return;
    }
    // Nothing on the device is cleared until the server has confirmed the code, so a wrong code
    // leaves the current account's local data intact.
    if (!co_await _terms.verify(Json::Write(CodeProof{.value = {view.input, view.verifyInput}})))
        co_return;

    // What the former account kept on this device only must not pass to this one: neither a match day that it left
    // unsettled, nor its analyses, whose fixtures can have the keys of this account's.
    UnsettledDay::Clear();
    DataManager_AnalyzedMatches::Clear();
    // Comes last, so that the restarted game does not find the data cleared above.
    Utilities::RestartGame();
}

RecoverAccountManager::RecoverAccountManager()
    : AccountRecovery({
          .registered = &Profile::phoneNumber,
          .isValid = Utilities::IsValidIranianPhoneNumber,
          .sendCode = RequestToRecoveryAccountAndSendSMS::Request,
          .verify = RequestToRecoveryAccountByVerifyPhoneNumber::Request,
          .alreadyRegisteredToast = "شماره تلفن وارد شده روی اکانت فعلی شما ثبت شده است!",
          .invalidToast = "شماره تلفن صحیح وارد نشده است",
      })
{
}

RecoverAccountByEmailManager::RecoverAccountByEmailManager()
    : AccountRecovery({
          .registered = &Profile::email,
          .isValid = Utilities::IsValidEmail,
          .sendCode = RequestToRecoveryAccountAndSendEmail::Request,
          .verify = RequestToRecoveryAccountByVerifyEmail::Request,
          .alreadyRegisteredToast = "ایمیل وارد شده روی اکانت فعلی شما ثبت شده است!",
          .invalidToast = "ایمیل صحیح وارد نشده است",
      })
{
}
