#include "ranking/Database.h"

#include <sqlite3.h>

#include <system_error>

namespace ranking {
namespace {

/// How long to wait for another process that is writing to the same file.
constexpr int BUSY_MILLISECONDS = 2000;

} // namespace

Database::Database(const std::filesystem::path& file) : _name(file.string()), _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // Absolute, because SQLite reads some relative names as requests for a database that is never saved.
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    _connection.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::writtenRows() const {
    return sqlite3_total_changes64(_connection.get());
}

void Database::rollBack() noexcept {
    // SQLite may have rolled back already, after a full disk say; then this fails, and that is as well.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::fail(const std::string& reason, bool isDamage) const {
    throw DatabaseError(_name + ": " + reason, isDamage);
}

sqlite3_stmt* Database::prepare(const char* sql) {
    auto& statement = _statements.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

bool Database::hasChangedRows() const {
    return sqlite3_changes(_connection.get()) > 0;
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    std::string reason = sqlite3_errmsg(_connection.get());
    // SQLite's own words, such as "unable to open database file", leave out why.
    const int kind = result & 0xFF;
    const bool isSystemFailure = kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR || kind == SQLITE_FULL ||
                                 kind == SQLITE_READONLY || kind == SQLITE_PERM;
    if (const int error = sqlite3_system_errno(_connection.get()); isSystemFailure && error != 0)
        reason += " (" + std::generic_category().message(error) + ")";
    fail(reason, kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB);
}

Database::Rows::Rows(const Database& database, sqlite3_stmt* statement)
    : _database(database), _statement(statement, sqlite3_reset) {}

bool Database::Rows::next() {
    const int result = sqlite3_step(_statement.get());
    _database.check(result);
    return result == SQLITE_ROW;
}

std::int64_t Database::Rows::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Database::Rows::text(int column) const {
    const unsigned char* start = sqlite3_column_text(_statement.get(), column);
    return {start, start + sqlite3_column_bytes(_statement.get(), column)};
}

void Database::Rows::bind(int index, std::int64_t value) {
    _database.check(sqlite3_bind_int64(_statement.get(), index, value));
}

void Database::Rows::bind(int index, std::string_view value) {
    _database.check(
        sqlite3_bind_text64(_statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

} // namespace ranking
