#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ranking {

/// The message names the database's file and, where the system gave one, the cause.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, bool isDamage = false)
        : std::runtime_error(message), _isDamage(isDamage) {}

    /// The file is not a whole database of ours, as opposed to one that can't be reached or written.
    bool isDamage() const { return _isDamage; }

private:
    bool _isDamage;
};

/// An SQLite file. Whatever fails throws DatabaseError.
class Database {
public:
    /// One run of a statement, which ends with this object.
    class Rows {
    public:
        Rows(const Database& database, sqlite3_stmt* statement);

        /// Moves to the next row; false when there is none, and then what the statement wrote is committed.
        bool next();
        std::int64_t integer(int column) const;
        std::string text(int column) const;

    private:
        friend class Database;

        void bind(int index, std::int64_t value);
        void bind(int index, std::string_view value);

        const Database& _database;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    };

    /// Makes the file if it isn't there.
    explicit Database(const std::filesystem::path& file);

    /// Runs any number of statements that take no values.
    void execute(const char* sql);

    /// Binds `values` to ?1, ?2 and so on. `sql` is a literal: it is prepared once, and known by its address.
    template <class... Values>
    Rows query(const char* sql, const Values&... values) {
        Rows rows(*this, prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement that writes. True if it changed a row.
    template <class... Values>
    bool change(const char* sql, const Values&... values) {
        query(sql, values...).next();
        return hasChangedRows();
    }

    /// Runs `work` in one transaction, which is on disk when this returns. Nothing of it stays if it throws.
    template <class Work>
    void inOneCommit(Work&& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// The rows that this connection has written since it was opened, those of triggers included.
    std::int64_t writtenRows() const;

    [[noreturn]] void fail(const std::string& reason, bool isDamage = false) const;

private:
    sqlite3_stmt* prepare(const char* sql);
    bool hasChangedRows() const;
    void rollBack() noexcept;
    void check(int result) const;

    std::string _name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

} // namespace ranking
