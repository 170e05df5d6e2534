/*
 * Keeps accounts as JSON text in SQLite, beside their documents and a clock offset. An account is
 * found by device id or public id, loaded by its row id, changed in memory and written back by
 * `Save`. Loading checks the text in steps, from its length to the values of its fields, and
 * reports what fails as a DamagedRecord carrying the account's id. Documents are returned as
 * stored, without such checks.
 */
#include "server/store/Store.h"

#include "engine/json/Json.h"
#include "server/store/RecordChecks.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

namespace {

/// A letter that no device id of the game starts with, before 128 random bits.
constexpr char PublicIdPrefix = 'm';

// The clock is a single row, and OR IGNORE keeps its offset when the store is opened again.
constexpr auto Schema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        device_id TEXT NOT NULL UNIQUE,
        public_id TEXT NOT NULL UNIQUE,
        record TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (
        account_id INTEGER NOT NULL REFERENCES accounts,
        kind TEXT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (account_id, kind));
    CREATE TABLE IF NOT EXISTS clock (id INTEGER PRIMARY KEY, offset_ticks INTEGER NOT NULL);
    INSERT OR IGNORE INTO clock VALUES (1, 0);
)";

/// The folder holds credentials and contact details, so a new one is its owner's alone.
QString DatabasePath(const QString& dataFolder)
{
    // A folder that already exists keeps the permissions it has.
    if (!QDir(dataFolder).exists() && QDir().mkpath(dataFolder))
        QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dataFolder + "/velquarin.sqlite";
}

/// Every account is made with all of its areas, and the handlers rely on them and on the bounds that they write by.
GetUserAccountResponseV3 ReadRecord(std::int64_t id, const QString& publicId, const QString& text)
{
    const QString account = QString("Account %1 (%2)").arg(id).arg(publicId);
    // Checked before decoding, so that an overlong text is not parsed. The limit of 512 << 10 is
    // 524,288 UTF-16 units of a QString, not bytes.
    if (text.size() > Store::MostStoredLength)
        throw DamagedRecord(
            id,
            QString("%1 is %2 long, beyond the %3 stored").arg(account).arg(text.size()).arg(Store::MostStoredLength));
    GetUserAccountResponseV3 record;
    try {
        record = Json::Read<GetUserAccountResponseV3>(text);
    } catch (const JsonError& error) {
        throw DamagedRecord(id, account + " does not decode: " + error.Message());
    }
    // Must come before `RecordChecks::Fault`, which dereferences the wallet and the squad without
    // asking whether they are there.
    ForEachField<GetUserAccountResponseV3>([&](auto field) {
        if constexpr (IsA<std::decay_t<decltype(record.*field.pointer)>, std::optional>) {
            if (!(record.*field.pointer))
                throw DamagedRecord(id, QString("%1 has no '%2'").arg(account, field.name));
        }
    });
    if (const QString fault = RecordChecks::Fault(record); !fault.isEmpty())
        throw DamagedRecord(id, account + ": " + fault);
    return record;
}

} // namespace

// The base is initialised first, so `DatabasePath` has made the folder by the time SQLite opens
// the file; SQLite creates files, but not folders.
Store::Store(const QString& dataFolder) : Database(DatabasePath(dataFolder)), _dataFolder(dataFolder)
{
    ExecuteScript(Schema);
}

DateTime Store::Now()
{
    return DateTime::DeviceNow() + TimeSpan{Value<std::int64_t>("SELECT offset_ticks FROM clock").value_or(0)};
}

void Store::AdvanceClock(TimeSpan span)
{
    // Advances add up: one hour and then two leave the clock three hours ahead, also after a
    // restart.
    Execute("UPDATE clock SET offset_ticks = offset_ticks + ?", span.ticks);
}

std::optional<std::int64_t> Store::IdOfDevice(const QString& deviceId)
{
    return Value<std::int64_t>("SELECT id FROM accounts WHERE device_id = ?", deviceId);
}

std::optional<std::int64_t> Store::IdOfPublicId(const QString& publicId)
{
    return Value<std::int64_t>("SELECT id FROM accounts WHERE public_id = ?", publicId);
}

bool Store::HasPublicIdForm(const QString& text)
{
    // With the prefix filled in, the pattern is ^m[0-9a-f]{32}$, which fits what `Create` makes:
    // Id128 is 32 lower-case hex digits without dashes.
    static const QRegularExpression form(QString("^%1[0-9a-f]{32}$").arg(PublicIdPrefix));
    return form.match(text).hasMatch();
}

std::int64_t Store::Create(const QString& deviceId, const GetUserAccountResponseV3& record)
{
    const QString publicId = PublicIdPrefix + QUuid::createUuid().toString(QUuid::Id128);
    // The insert either returns its id or throws, as it does for a device id that an account
    // already holds, so the optional can be dereferenced.
    return *Value<std::int64_t>("INSERT INTO accounts (device_id, public_id, record) VALUES (?, ?, ?) RETURNING id",
                                deviceId, publicId, Json::Write(record));
}

Account Store::Load(std::int64_t id)
{
    const auto rows =
        Query<QString, QString, QString>("SELECT device_id, public_id, record FROM accounts WHERE id = ?", id);
    if (rows.empty())
        throw DatabaseError(QString("There is no account %1").arg(id));
    const auto& [deviceId, publicId, record] = rows.front();
    return {ReadRecord(id, publicId, record), id, deviceId, publicId};
}

// Writes the record alone. A changed `deviceId` in the Account is not stored by this; that takes
// `SetDevice`.
void Store::Save(const Account& account)
{
    // An unchanged row is left alone, so that a request which only reads costs no write to the disk.
    Execute("UPDATE accounts SET record = ?1 WHERE id = ?2 AND record <> ?1", Json::Write(account.Record()),
            account.id);
}

void Store::SetDevice(std::int64_t id, const QString& deviceId)
{
    // The column is unique, so moving an account to a device id that another one holds throws and
    // changes nothing.
    Execute("UPDATE accounts SET device_id = ? WHERE id = ?", deviceId, id);
}

std::optional<QString> Store::LoadDocument(std::int64_t accountId, const QString& kind)
{
    return Value<QString>("SELECT body FROM documents WHERE account_id = ? AND kind = ?", accountId, kind);
}

void Store::SaveDocument(std::int64_t accountId, const QString& kind, const QString& body)
{
    // Inserts the first document of a kind and overwrites a later one, unless its body is the
    // same. The account must exist, as foreign keys are enforced.
    Execute("INSERT INTO documents VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET body = ?3 WHERE body <> ?3", accountId,
            kind, body);
}
