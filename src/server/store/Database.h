#pragma once

#include "engine/base/Error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseError : public Error {
public:
    using Error::Error;
};

/// An SQLite file. SQL is always a literal, and values only ever reach it as bound parameters.
class Database {
public:
    /// Rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database* _open;
    };

    explicit Database(const QString& path);
    Database(const Database&) = delete;
    ~Database();

    /// Runs several statements that take no parameters, such as a schema.
    void ExecuteScript(const char* sql);

    /// How many rows the statements so far have inserted, updated or deleted.
    std::int64_t TotalChanges() const;

    /// What a data folder of an older version holds, for the steps that bring its schema up to date.
    bool HasTable(const QString& table);
    bool HasColumn(const QString& table, const QString& column);

    template <class... Parameters>
    void Execute(const char* sql, const Parameters&... parameters)
    {
        Query<>(sql, parameters...);
    }

    /// Columns and parameters are integers, QString, or QByteArray for a blob.
    template <class... Columns, class... Parameters>
    std::vector<std::tuple<Columns...>> Query(const char* sql, const Parameters&... parameters)
    {
        Statement statement(_handle, sql);
        (statement.Bind(parameters), ...);
        std::vector<std::tuple<Columns...>> rows;
        while (statement.Step())
            rows.push_back(std::tuple<Columns...>{statement.Next<Columns>()...});
        return rows;
    }

    /// The first column of the first row, if there is one.
    template <class Column, class... Parameters>
    std::optional<Column> Value(const char* sql, const Parameters&... parameters)
    {
        const auto rows = Query<Column>(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::get<0>(rows.front()));
    }

private:
    class Statement {
    public:
        Statement(sqlite3* database, const char* sql);
        Statement(const Statement&) = delete;
        ~Statement();

        void Bind(std::int64_t number);
        void Bind(const QString& text);
        void Bind(const QByteArray& blob);
        bool Step();

        template <class Column>
        Column Next()
        {
            if constexpr (std::is_same_v<Column, QString>)
                return NextText();
            else if constexpr (std::is_same_v<Column, QByteArray>)
                return NextBlob();
            else
                return static_cast<Column>(NextInteger());
        }

    private:
        QString NextText();
        QByteArray NextBlob();
        std::int64_t NextInteger();

        sqlite3* _database;
        sqlite3_stmt* _handle = nullptr;
        int _parameter = 0;
        int _column = 0;
    };

    sqlite3* _handle = nullptr;
};
