#pragma once

#include "engine/json/Json.h"
#include "net/records/Envelopes.h"
#include "server/Quotas.h"
#include "server/Refusal.h"
#include "server/WireLimits.h"
#include "server/content/Content.h"
#include "server/store/Store.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

class HandlerTable;

/// One request, inside its transaction. A handler changes the accounts and documents that it gets from here in
/// place; they are stored when it returns.
class Call {
public:
    Call(RequestStruct request, const HandlerTable& handlers, Store& store, Content& content, const Quotas& quotas,
         QString clientAddress = {});

    /// The payload as a record; a refusal when it is not one.
    template <class T>
    T Payload() const
    {
        return Required(Json::TryRead<T>(request.data, WireLimits::PayloadValues));
    }

    bool IsRegistered();

    /// The account of the envelope's device; a refusal when it has none.
    Account& Caller();

    /// Whose account a request reads, which the refusal of a damaged one names.
    enum class Holder { Caller, Another };

    Account& AccountById(std::int64_t id, Holder holder = Holder::Another);

    /// What a topic keeps about an account and never sends with it. It is stored under the record type's name, and
    /// starts as `T{}`.
    template <class T>
    T& Document(const Account& account)
    {
        const DocumentKey key{account.id, TypeName<T>()};
        auto open = _documents.find(key);
        if (open == _documents.end()) {
            const auto stored = store.LoadDocument(key.first, key.second);
            const auto record = std::make_shared<T>(stored ? ReadDocument<T>(account, key.second, *stored) : T{});
            open = _documents.emplace(key, OpenDocument{record, [record] { return Json::Write(*record); }}).first;
        }
        return *static_cast<T*>(open->second.record.get());
    }

    template <class T>
    T& Document()
    {
        return Document<T>(Caller());
    }

    /// Refuses when an account or a document has grown beyond what the game can make of it, so that no client makes
    /// its own requests, and those that wait behind them, slow.
    void SaveChanges();

    const RequestStruct request;
    /// Where the request came from, as quotas count it; empty for an operator's work.
    const QString clientAddress;
    const Quotas& quotas;
    const HandlerTable& handlers;
    Store& store;
    Content& content;
    const DateTime now;
    const GameConfig& config;

private:
    using DocumentKey = std::pair<std::int64_t, QString>;

    template <class T>
    T ReadDocument(const Account& account, const QString& kind, const QString& text) const
    {
        const QString document = QString("Account %1 (%2): its %3").arg(account.id).arg(account.publicId, kind);
        if (text.size() > Store::MostStoredLength)
            RefuseDamaged(DamagedRecord(account.id, QString("%1 is %2 long, beyond the %3 stored")
                                                        .arg(document)
                                                        .arg(text.size())
                                                        .arg(Store::MostStoredLength)));
        try {
            return Json::Read<T>(text);
        } catch (const JsonError& error) {
            RefuseDamaged(DamagedRecord(account.id, document + " does not decode: " + error.Message()));
        }
    }

    /// Logs what the store cannot read, and refuses the request in words that say whose account it is.
    [[noreturn]] void RefuseDamaged(const DamagedRecord& damage) const;

    struct OpenDocument {
        std::shared_ptr<void> record;
        std::function<QString()> write;
    };

    std::map<std::int64_t, Account> _accounts;
    std::set<std::int64_t> _callersAccounts;
    std::map<DocumentKey, OpenDocument> _documents;
};
