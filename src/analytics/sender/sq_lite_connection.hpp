#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace moraine {

class SqLiteError : public std::runtime_error {
public:
    SqLiteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}

    // The file's content is beyond use.
    bool IsDamage() const;
    // The file may well be sound: it is in use, or the disk is full.
    bool IsTransient() const;

private:
    int _code;
};

// An open SQLite database, for one thread at a time. Failures throw SqLiteError.
class SqLiteConnection {
public:
    static constexpr const char* InMemory = ":memory:";

    // The current row of a result.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : _statement(statement) {}

        // Nothing for NULL.
        std::optional<std::string> Text(int column) const;
        int Int(int column) const;
        std::int64_t Int64(int column) const;

    private:
        sqlite3_stmt* _statement;
    };

    // Creates a missing file.
    explicit SqLiteConnection(const std::string& path);

    // Runs one statement, with its parameters bound as texts in their order.
    void Execute(const char* sql, std::initializer_list<std::string_view> parameters = {},
                 const std::function<void(const Row&)>& onRow = {});
    bool IsInTransaction() const;
    // The rows that the last insert, update or delete changed.
    int Changes() const;

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace moraine
