/*
 * Fills the row from the profile whenever one arrives, and sells the right to change a locked
 * detail. The `Terms` carry member pointers and texts, so the same code serves the e-mail and the
 * phone number, whose classes only supply them. A payment goes from `RequestToOpenChange` through
 * the confirm dialog to `Reopen`, which unlocks the detail in the shared profile, rebuilds the
 * view and closes the dialog.
 */
#include "shell/contact/ProfileContactRow.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"

ProfileContactRow::ProfileContactRow(Terms terms) : _terms(std::move(terms))
{
    Listen(DataManager::OnReciveProfile, &ProfileContactRow::InitializeProfile);
}

void ProfileContactRow::RequestToOpenChange()
{
    // The dialog opens only if the gem check passes. Its callback holds `this`, so the row must
    // still exist when the user confirms.
    if (DataManager_Resources::CheckingGemLocal(view.price))
        ConfirmPaymentManager::Ins().Ask(_terms.question, view.price, ResourceType::Gem, [this] { return Reopen(); });
}

void ProfileContactRow::InitializeProfile(const Profile& profile)
{
    InitializeName(profile.*_terms.value, profile.*_terms.canChange);
}

void ProfileContactRow::InitializeName(const QString& value, bool canChange)
{
    view.isEmpty = value.isEmpty();
    view.text = view.isEmpty ? "وارد نشده" : value;
    // An empty detail is open to entry whatever the flag says. At a price of 50, a registered one
    // whose flag is false is locked and its note shows 50; otherwise the note is empty.
    view.canChange = view.isEmpty || canChange;
    // Set before the note, which reads it.
    view.price = GameValues::Get().reOpenChangeProfileDataCost;
    view.chanceCost = view.canChange ? QString() : _terms.priceNote.arg(view.price);
}

Task<> ProfileContactRow::Reopen()
{
    // Without a wallet in reply the detail stays locked and the dialog stays open, so the user can
    // confirm again or cancel.
    const auto wallet = co_await _terms.reopen("");
    if (!wallet)
        co_return;
    Profile& profile = DataManager::data->profile;
    profile.*_terms.canChange = true;
    InitializeProfile(profile);
    DataManager_Resources::Sync(*wallet);
    ConfirmPaymentManager::Ins().Deactive();
}

ProfileEmailManager::ProfileEmailManager()
    : ProfileContactRow({
          .value = &Profile::email,
          .canChange = &Profile::canChangeEmail,
          .reopen = RequestToOpenChangeEmail::RequestRes,
          .priceNote = "برای باز کردن امکان تغییر مجدد ایمیل خود باید  "
                       "<size=30><color=yellow> %1 </color></size>  کوین بپردازید",
          .question = "آیا مایل به فعال سازی دوباره امکان تغییر ایمیل خود هستید؟",
      })
{
}

ProfilePhoneNumberManager::ProfilePhoneNumberManager()
    : ProfileContactRow({
          .value = &Profile::phoneNumber,
          .canChange = &Profile::canChangePhoneNumber,
          .reopen = RequestToOpenChangePhoneNumber::RequestRes,
          .priceNote = "برای باز کردن امکان تغییر مجدد شماره تلفن خود باید  "
                       "<size=30><color=yellow> %1 </color></size>  کوین بپردازید",
          .question = "آیا مایل به فعال سازی دوباره امکان تغییر شماره تلفن خود هستید؟",
      })
{
}
