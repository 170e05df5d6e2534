/*
 * Stores each reply under its account and key, with the digest of its request, and finds it again
 * while it is fresh. `Find` hands the digest back without comparing it, which is left to the
 * caller. Both it and `Keep` use the key as given, so it should first pass through `Canonical`.
 */
#include "server/store/KeptReplies.h"

#include "engine/codec/DeflateCompressor.h"
#include "engine/json/Json.h"

#include <QRegularExpression>

namespace {

constexpr auto Schema = R"(
    CREATE TABLE IF NOT EXISTS kept_replies (
        account_id INTEGER NOT NULL REFERENCES accounts,
        key TEXT NOT NULL,
        digest BLOB NOT NULL,
        reply BLOB NOT NULL,
        kept_at INTEGER NOT NULL,
        PRIMARY KEY (account_id, key));
    CREATE INDEX IF NOT EXISTS kept_replies_by_age ON kept_replies (kept_at);
)";

/// A stored reply may be a whole account, so it is kept deflated.
constexpr qsizetype MaxReplyBytes = 32 << 20;

} // namespace

KeptReplies::KeptReplies(Database& store) : _store(store)
{
    _store.ExecuteScript(Schema);
}

std::optional<QString> KeptReplies::Canonical(const QString& key)
{
    static const QRegularExpression uuid("^[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}$");
    if (!uuid.match(key).hasMatch())
        return std::nullopt;
    return key.toLower();
}

std::optional<KeptReplies::Kept> KeptReplies::Find(std::int64_t accountId, const QString& key, DateTime now)
{
    // A reply exactly one day old is no longer found, which agrees with the `<=` by which `Keep`
    // deletes.
    const auto rows = _store.Query<QByteArray, QByteArray>(
        "SELECT digest, reply FROM kept_replies WHERE account_id = ? AND key = ? AND kept_at > ?", accountId, key,
        (now - Lifetime).ticks);
    if (rows.empty())
        return std::nullopt;
    const auto& [digest, reply] = rows.front();
    return Kept{digest, Json::Read<ResponseStruct>(DeflateCompressor::DecompressBytes(reply, MaxReplyBytes))};
}

void KeptReplies::Keep(std::int64_t accountId, const QString& key, const Kept& kept, DateTime now)
{
    _store.Execute("DELETE FROM kept_replies WHERE kept_at <= ?", (now - Lifetime).ticks);
    // Replacing a row gives it a new, highest rowid, so a key kept again counts as the newest.
    _store.Execute("INSERT OR REPLACE INTO kept_replies VALUES (?, ?, ?, ?, ?)", accountId, key, kept.digest,
                   DeflateCompressor::CompressString(Json::Write(kept.reply)), now.ticks);
    // The subquery skips the account's 64 newest rows and gives the next. With rowids 1 to 65 it
    // gives 1, and that row goes; with 64 rows or fewer it gives NULL, and nothing is deleted.
    _store.Execute(R"(
        DELETE FROM kept_replies WHERE account_id = ?1 AND rowid <= (
            SELECT rowid FROM kept_replies WHERE account_id = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2))",
                   accountId, static_cast<std::int64_t>(KeptPerAccount));
}
