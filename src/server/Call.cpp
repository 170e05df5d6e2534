#include "server/Call.h"

#include "server/HandlerTable.h"

namespace {

/// Many times what an account with a full squad, or a season of every competition, takes.
constexpr qsizetype MostStoredLength = 512 << 10;

void RequireStorable(const QString& text)
{
    Require(text.size() <= MostStoredLength);
}

} // namespace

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
    return AccountById(Required(store.IdOfDevice(request.deviceId), "حساب کاربری پیدا نشد."));
}

Account& Call::AccountById(std::int64_t id)
{
    const auto found = _accounts.find(id);
    return found != _accounts.end() ? found->second : _accounts.emplace(id, store.Load(id)).first->second;
}

void Call::SaveChanges()
{
    for (const auto& [id, account] : _accounts) {
        RequireStorable(Json::Write(account.Record()));
        store.Save(account);
    }
    for (const auto& [key, document] : _documents) {
        const QString text = document.write();
        RequireStorable(text);
        store.SaveDocument(key.first, key.second, text);
    }
}
