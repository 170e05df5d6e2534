#include "shell/contact/ProfileContactRow.h"

#include "core/config/GameValues.h"
#include "core/data/DataManager.h"
#include "core/data/DataManager_Resources.h"
#include "net/requests/Requests.h"
#include "shell/notices/ConfirmPaymentManager.h"

namespace {

constexpr auto PriceNote =
    "برای باز کردن امکان تغییر مجدد %1 خود باید  <size=30><color=yellow> %2 </color></size>  کوین بپردازید";
constexpr auto Question = "آیا مایل به فعال سازی دوباره امکان تغییر %1 خود هستید؟";

} // namespace

ProfileContactRow::ProfileContactRow(Terms terms) : _terms(std::move(terms))
{
    Listen(DataManager::OnReciveProfile, &ProfileContactRow::InitializeProfile);
}

void ProfileContactRow::RequestToOpenChange()
{
    if (DataManager_Resources::CheckingGemLocal(view.price))
        ConfirmPaymentManager::Ins().Ask(QString(Question).arg(_terms.name), view.price, ResourceType::Gem,
                                         [this] { return Reopen(); });
}

void ProfileContactRow::InitializeProfile(const Profile& profile)
{
    const QString& value = profile.*_terms.value;
    view.isEmpty = value.isEmpty();
    view.text = view.isEmpty ? "وارد نشده" : value;
    view.canChange = view.isEmpty || profile.*_terms.canChange;
    view.price = GameValues::Get().reOpenChangeProfileDataCost;
    view.chanceCost = view.canChange ? QString() : QString(PriceNote).arg(_terms.name).arg(view.price);
}

Task<> ProfileContactRow::Reopen()
{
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
    : ProfileContactRow({&Profile::email, &Profile::canChangeEmail, RequestToOpenChangeEmail::RequestRes, "ایمیل"})
{
}

ProfilePhoneNumberManager::ProfilePhoneNumberManager()
    : ProfileContactRow({&Profile::phoneNumber, &Profile::canChangePhoneNumber,
                         RequestToOpenChangePhoneNumber::RequestRes, "شماره تلفن"})
{
}
