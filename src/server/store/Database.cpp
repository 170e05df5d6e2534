/*
 * Wraps one SQLite connection, turning failed calls into DatabaseError. `Query` prepares a
 * Statement, binds its parameters in order, steps through the rows and reads each row's columns
 * from left to right; `Execute` and `Value` are built on it. The statement counts parameters and
 * columns itself, so binds and reads must follow the order in the SQL.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

namespace {

constexpr int BusyTimeoutMilliseconds = 10'000;

void Check(sqlite3* database, int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError(QString("SQLite: ") + sqlite3_errmsg(database));
}

} // namespace

Database::Database(const QString& path)
{
    // SQLite usually hands out a handle even when opening fails, and a throwing constructor runs
    // no destructor, so it is closed here.
    if (sqlite3_open(path.toUtf8().constData(), &_handle) != SQLITE_OK) {
        sqlite3_close(_handle);
        throw DatabaseError("Cannot open " + path);
    }
    sqlite3_busy_timeout(_handle, BusyTimeoutMilliseconds);
    // Foreign keys are enforced per connection, so this runs at each opening.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
}

Database::~Database()
{
    sqlite3_close(_handle);
}

void Database::ExecuteScript(const char* sql)
{
    Check(_handle, sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::TotalChanges() const
{
    return sqlite3_total_changes64(_handle);
}

bool Database::HasTable(const QString& table)
{
    return Value<int>("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?", table).has_value();
}

bool Database::HasColumn(const QString& table, const QString& column)
{
    return Value<int>("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).has_value();
}

Database::Transaction::Transaction(Database& database) : _open(&database)
{
    // Takes the write lock at once, so that a transaction which reads first cannot fail later on
    // upgrading its lock.
    database.ExecuteScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    // The result is ignored, since throwing from a destructor would end the program.
    if (_open)
        sqlite3_exec(_open->_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    // If COMMIT throws, `_open` is still set and the destructor rolls back.
    _open->ExecuteScript("COMMIT");
    _open = nullptr;
}

Database::Statement::Statement(sqlite3* database, const char* sql) : _database(database)
{
    Check(_database, sqlite3_prepare_v2(_database, sql, -1, &_handle, nullptr));
}

Database::Statement::~Statement()
{
    sqlite3_finalize(_handle);
}

void Database::Statement::Bind(std::int64_t number)
{
    Check(_database, sqlite3_bind_int64(_handle, ++_parameter, number));
}

void Database::Statement::Bind(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const auto size = static_cast<int>(utf8.size());
    // SQLITE_TRANSIENT makes SQLite copy the text, as `utf8` is gone before the statement steps.
    Check(_database, sqlite3_bind_text(_handle, ++_parameter, utf8.constData(), size, SQLITE_TRANSIENT));
}

void Database::Statement::Bind(const QByteArray& blob)
{
    Check(_database, sqlite3_bind_blob64(_handle, ++_parameter, blob.constData(), blob.size(), SQLITE_TRANSIENT));
}

bool Database::Statement::Step()
{
    _column = 0;
    const int result = sqlite3_step(_handle);
    Check(_database, result);
    return result == SQLITE_ROW;
}

QString Database::Statement::NextText()
{
    // The text is fetched before its size, so that the size counts the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, _column));
    return QString::fromUtf8(text, sqlite3_column_bytes(_handle, _column++));
}

QByteArray Database::Statement::NextBlob()
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, _column));
    return QByteArray(bytes, sqlite3_column_bytes(_handle, _column++));
}

std::int64_t Database::Statement::NextInteger()
{
    return sqlite3_column_int64(_handle, _column++);
}
