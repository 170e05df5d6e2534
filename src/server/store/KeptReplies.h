#pragma once

#include "engine/time/DateTime.h"
#include "net/records/Envelopes.h"
#include "server/store/Database.h"

#include <optional>

/// The replies to the changes that came with a key. A request that comes again under the same key, because its reply
/// was lost on the way, is answered from here and changes nothing, so that no change is ever done twice. A key holds
/// for a day, and for the last `KeptPerAccount` changes of its account.
class KeptReplies {
public:
    static constexpr TimeSpan Lifetime = TimeSpan::Days(1);
    static constexpr int KeptPerAccount = 64;

    struct Kept {
        /// The `RequestDigest` of the request that the key first came with.
        QByteArray digest;
        ResponseStruct reply;
    };

    /// Creates its table.
    explicit KeptReplies(Database& store);

    /// A key is a UUID in its usual text form, in either case, and both cases are one key: this gives it in lower
    /// case, or nothing when it is no UUID.
    static std::optional<QString> Canonical(const QString& key);

    std::optional<Kept> Find(std::int64_t accountId, const QString& key, DateTime now);

    /// Keeps the reply, and forgets what has outlived its day or its account's share.
    void Keep(std::int64_t accountId, const QString& key, const Kept& kept, DateTime now);

private:
    Database& _store;
};
