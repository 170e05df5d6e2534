/*
 * Loads accounts on first use and keeps them for the length of one request, so that every part of
 * a handler changes the same object. Caller finds the device's account and goes through
 * AccountById, which also remembers whose it is for the wording of a refusal. SaveChanges then
 * writes back everything that was opened, changed or not.
 */
#include "server/Call.h"

#include "server/HandlerTable.h"

namespace {

void RequireStorable(const QString& text)
{
    Require(text.size() <= Store::MostStoredLength);
}

const QString DamagedAccount =
    "اطلاعات این حساب کاربری خوانده نمی‌شود. لطفاً با پشتیبانی تماس بگیرید.";

/// For a player who reads another's account, as his profile or his invite code.
const QString DamagedManager = "اطلاعات حساب این مدیر خوانده نمی‌شود.";

} // namespace

// Members are initialised in the order of their declaration: config is looked up with now, so now
// must stay declared before it.
Call::Call(RequestStruct request, const HandlerTable& handlers, Store& store, Content& content, const Quotas& quotas,
           QString clientAddress)
    : request(std::move(request)),
      clientAddress(std::move(clientAddress)),
      quotas(quotas),
      handlers(handlers),
      store(store),
      content(content),
      now(store.Now()),
      config(content.ConfigAt(now))
{
    if (content.TakeFreshConfig())
        handlers.OnConfigRead.Raise(config);
}

bool Call::IsRegistered()
{
    return store.IdOfDevice(request.deviceId).has_value();
}

Account& Call::Caller()
{
    return AccountById(Required(store.IdOfDevice(request.deviceId), "حساب کاربری پیدا نشد."), Holder::Caller);
}

Account& Call::AccountById(std::int64_t id, Holder holder)
{
    // Noted before loading, because a failed load needs it to choose its words.
    if (holder == Holder::Caller)
        _callersAccounts.insert(id);
    const auto found = _accounts.find(id);
    if (found != _accounts.end())
        return found->second;
    try {
        // A map never moves its elements, so references handed out earlier stay valid while
        // further accounts are loaded.
        return _accounts.emplace(id, store.Load(id)).first->second;
    } catch (const DamagedRecord& damage) {
        RefuseDamaged(damage);
    }
}

void Call::RefuseDamaged(const DamagedRecord& damage) const
{
    // The operator mends the row; until then only its own requests, and those that read it, are refused.
    qWarning("%s: %s", qUtf8Printable(request.uri), damage.what());
    throw Refusal(_callersAccounts.contains(damage.accountId) ? DamagedAccount : DamagedManager);
}

void Call::SaveChanges()
{
    for (const auto& [id, account] : _accounts) {
        RequireStorable(Json::Write(account.Record()));
        store.Save(account);
    }
    for (const auto& [key, document] : _documents) {
        // The closure made when the document was opened still knows its record type, which the map
        // itself has erased.
        const QString text = document.write();
        RequireStorable(text);
        store.SaveDocument(key.first, key.second, text);
    }
}
