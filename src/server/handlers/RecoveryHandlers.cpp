#include "server/handlers/Handlers.h"

#include "net/records/CodeProof.h"
#include "server/AccountChecks.h"
#include "server/contact/VerificationCodes.h"

#include <QUuid>

namespace {

constexpr char NoSuchAccount[] = "اکانتی با این مشخصات پیدا نشد.";

/// Every area of the record names its owner.
template <class Area>
void SetOwner(Area& area, const QString& deviceId)
{
    if constexpr (IsA<Area, std::optional>) {
        if (area)
            SetOwner(*area, deviceId);
    } else if constexpr (IsA<Area, std::vector>) {
        for (auto& element : area)
            SetOwner(element, deviceId);
    } else if constexpr (requires { area.deviceId; }) {
        area.deviceId = deviceId;
    }
}

void MoveToDevice(Call& call, Account& account, const QString& deviceId)
{
    const QString formerId = std::exchange(account.deviceId, deviceId);
    call.store.SetDevice(account.id, deviceId);
    ForEachField<GetUserAccountResponseV3>([&](auto area) { SetOwner(account.Record().*area.pointer, deviceId); });
    account.user->lastDeviceId = formerId;

    // A fixture's id is made of its teams' ids.
    account.gameTimers->analysedMatch.replace(formerId, deviceId);
    call.handlers.OnAccountMoved.Raise(call, account, formerId);
}

template <ContactKind Kind>
QString SendCode(Call& call)
{
    const Contact contact = Contact::Parse(Kind, call.Payload<QString>());
    if (!Contacts::OwnerOf(call.store, contact))
        VerificationCodes::Withhold(call, CodePurpose::Recover, contact, NoSuchAccount);
    VerificationCodes::Send(call, CodePurpose::Recover, contact);
    return Done;
}

template <ContactKind Kind>
QString Recover(Call& call)
{
    const auto [typed, code] = call.Payload<CodeProof>().value;
    const Contact contact = Contact::Parse(Kind, typed);
    VerificationCodes::Redeem(call, CodePurpose::Recover, contact, code);
    // Whoever holds it has shown that he receives its codes.
    Contacts::Prove(call.store, contact);

    // The player recovers his own account, whatever the device's is.
    Account& recovered =
        call.AccountById(Required(Contacts::OwnerOf(call.store, contact), NoSuchAccount), Call::Holder::Caller);
    if (recovered.deviceId == call.request.deviceId)
        return Done;
    AccountChecks::RequireDeviceId(call.store, call.request.deviceId);

    // The device's own account goes to an id that nobody holds, from where it can be recovered in its turn.
    if (call.IsRegistered())
        MoveToDevice(call, call.Caller(), QUuid::createUuid().toString(QUuid::Id128));
    MoveToDevice(call, recovered, call.request.deviceId);
    return Done;
}

} // namespace

void AddRecoveryHandlers(HandlerTable& table)
{
    table.Add("RequestToRecoveryAccountAndSendSMS", SendCode<ContactKind::Phone>, Access::Anyone);
    table.Add("RequestToRecoveryAccountAndSendEmail", SendCode<ContactKind::Email>, Access::Anyone);
    table.Add("RequestToRecoveryAccountByVerifyPhoneNumber", Recover<ContactKind::Phone>, Access::Anyone);
    table.Add("RequestToRecoveryAccountByVerifyEmail", Recover<ContactKind::Email>, Access::Anyone);
}
