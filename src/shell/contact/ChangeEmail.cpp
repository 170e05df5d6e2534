/*
 * Checks the typed address on the device, registers it with the server and, once the request
 * succeeds, updates the local profile and closes the panel.
 */
#include "shell/contact/ChangeEmail.h"

#include "core/data/DataManager_Profile.h"
#include "core/util/Utilities.h"
#include "net/requests/Requests.h"
#include "shell/notices/LocalNotificationManager.h"

Task<> ChangeEmail::Change()
{
    // Copied so that the profile gets the address that was sent, even if the field changes
    // meanwhile.
    const QString email = view.input;
    if (!Utilities::IsValidEmail(email)) {
        LocalNotificationManager::Ins().Error("فرمت ایمیل وارد شده صحیح نمی‌باشد");
        co_return;
    }
    if (!co_await RequestToChangeEmail::Request(Json::Write(email)))
        co_return;
    DataManager_Profile::OnChangeEmail(email);
    LocalNotificationManager::Ins().Success("ایمیل شما با موفقیت ثبت شد.");
    Close();
}
