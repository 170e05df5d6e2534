#pragma once

#include "engine/time/DateTime.h"
#include "server/store/Account.h"
#include "server/store/Database.h"

/// A stored account or document that the server cannot read, or that holds what no request writes: it came from an
/// import, an older version or a backup restored in part. The message names the account and the field.
class DamagedRecord : public Error {
public:
    DamagedRecord(std::int64_t accountId, const QString& message) : Error(message), accountId(accountId) {}

    const std::int64_t accountId;
};

/// The server's data: accounts, the private documents that topics keep beside them, and the clock. A topic that must
/// search across accounts adds tables of its own.
class Store : public Database {
public:
    /// The longest text of an account's record, or of a document kept beside it: many times what an account with a
    /// full squad, or a season of every competition, takes. No request stores a longer one.
    static constexpr qsizetype MostStoredLength = 512 << 10;

    explicit Store(const QString& dataFolder);

    QString DataFolder() const { return _dataFolder; }

    /// The one clock of all rules: the system's, moved by what tests have added to it.
    DateTime Now();
    void AdvanceClock(TimeSpan span);

    std::optional<std::int64_t> IdOfDevice(const QString& deviceId);
    std::optional<std::int64_t> IdOfPublicId(const QString& publicId);

    /// Whether the text has the form that public ids are given, whether or not an account holds it.
    static bool HasPublicIdForm(const QString& text);

    std::int64_t Create(const QString& deviceId, const GetUserAccountResponseV3& record);
    /// Raises a DamagedRecord when the record is longer than any request stores, does not decode, lacks one of its
    /// areas or holds a value that no request writes.
    Account Load(std::int64_t id);
    void Save(const Account& account);
    void SetDevice(std::int64_t id, const QString& deviceId);

    std::optional<QString> LoadDocument(std::int64_t accountId, const QString& kind);
    void SaveDocument(std::int64_t accountId, const QString& kind, const QString& body);

private:
    QString _dataFolder;
};
