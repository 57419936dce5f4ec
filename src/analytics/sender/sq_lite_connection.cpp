/*
 * Wraps SQLite's C calls so that handles free themselves and failures become exceptions. Execute
 * prepares one statement, binds its texts, steps through its rows and finalizes it, all within the
 * call. Check turns a bad code into SqLiteError, whose two tests tell the caller whether the file
 * is worth keeping.
 */
#include "analytics/sender/sq_lite_connection.hpp"

#include <sqlite3.h>

namespace moraine {

namespace {

constexpr int BusyTimeoutMilliseconds = 200;

}  // namespace

bool SqLiteError::IsDamage() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

bool SqLiteError::IsTransient() const {
    return _code == SQLITE_BUSY || _code == SQLITE_LOCKED || _code == SQLITE_FULL;
}

std::optional<std::string> SqLiteConnection::Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (!text) {
        return std::nullopt;
    }
    // The length is asked for after the text, because fetching the text may convert the value. It
    // also keeps zero bytes inside the text.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

int SqLiteConnection::Row::Int(int column) const {
    return sqlite3_column_int(_statement, column);
}

std::int64_t SqLiteConnection::Row::Int64(int column) const {
    return sqlite3_column_int64(_statement, column);
}

SqLiteConnection::SqLiteConnection(const std::string& path) : _database(nullptr, &sqlite3_close) {
    sqlite3* database = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can give a handle even when opening fails, so it is owned before the check, which
    // reads its message and may throw.
    _database.reset(database);
    Check(code);
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
}

void SqLiteConnection::Execute(const char* sql, std::initializer_list<std::string_view> parameters,
                               const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);
    int position = 0;
    for (const std::string_view text : parameters) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the texts must outlive the
        // statement; they do, as it is finalized before Execute returns.
        Check(
            sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow) {
            // The row is good only until the next step, so onRow must copy what it keeps.
            onRow(Row(statement));
        }
    }
    Check(code);
}

bool SqLiteConnection::IsInTransaction() const {
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK, so 0 means an open transaction.
    return sqlite3_get_autocommit(_database.get()) == 0;
}

int SqLiteConnection::Changes() const {
    return sqlite3_changes(_database.get());
}

void SqLiteConnection::Check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw SqLiteError(code, sqlite3_errmsg(_database.get()));
    }
}

}  // namespace moraine
