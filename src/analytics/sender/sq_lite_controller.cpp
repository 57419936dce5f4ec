#include "analytics/sender/sq_lite_controller.hpp"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/data/file.hpp"

namespace moraine {

namespace {

using Row = SqLiteConnection::Row;

enum Column { ColIdIndex, ColTypeIndex, ColDataIndex, ColHashIndex };

constexpr const char* CreateTable = R"(CREATE TABLE IF NOT EXISTS  "userTable" ("id" INTEGER PRIMARY KEY )"
                                    R"(AUTOINCREMENT, "eventType" TEXT, "eventData" TEXT, "eventHash" TEXT))";
constexpr const char* ProbeTable = "select id, eventType, eventData, eventHash from userTable limit 1";
constexpr const char* InsertRow =
    "INSERT INTO userTable(eventType, eventData, eventHash) "
    "VALUES(@eventType, @eventData, @eventHash)";
// The newest rows whose texts add up to no more than the limit stay.
constexpr const char* DeleteOldest =
    "delete from userTable where id <= (select max(id) from (select id, sum(length(cast(eventType as blob)) "
    "+ "
    "length(cast(eventData as blob)) + length(cast(eventHash as blob))) over (order by id desc) as newer "
    "from userTable) where newer > cast(@limit as integer))";
constexpr const char* PageUse =
    "select (page_count - freelist_count) * page_size, freelist_count * page_size "
    "from pragma_page_count, pragma_freelist_count, pragma_page_size";
// The bytes of the pages in use and of those free.
std::pair<std::int64_t, std::int64_t> PagesInUse(SqLiteConnection& store) {
    std::pair<std::int64_t, std::int64_t> pages;
    store.Execute(PageUse, {}, [&](const Row& row) { pages = {row.Int64(0), row.Int64(1)}; });
    return pages;
}

// The files beside the store that belong to it.
constexpr std::string_view Companions[] = {"-journal", "-wal", "-shm"};

}  // namespace

SqLiteController::SqLiteController(std::string_view connectionString, StatisticErrorCallback errorCallback,
                                   const std::atomic<bool>& deletionLock)
    : _path(connectionString.substr(ConnectionPrefix.size())),
      _errorCallback(std::move(errorCallback)),
      _deletionLock(deletionLock) {
    try {
        Open(_path);
    } catch (const SqLiteError& error) {
        Recover(error);
    }
}

bool SqLiteController::AddToDatabase(const std::string& eventType, const std::string& postData,
                                     const std::string& hash) {
    if (eventType.empty() || postData.empty()) {
        return false;
    }
    return RunOrReport(
        [&](SqLiteConnection& store) { store.Execute(InsertRow, {eventType, postData, hash}); });
}

void SqLiteController::Disconnect() {
    const std::lock_guard lock(_balanceLock);
    _connection.reset();
}

std::string SqLiteController::GetAllEventTypesFromDatabase() {
    std::string types;
    try {
        Run([&](SqLiteConnection& store) {
            store.Execute("select group_concat (eventType, ',') from userTable order by id", {},
                          [&](const Row& row) { types = row.Text(0).value_or(""); });
        });
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
    }
    return types;
}

void SqLiteController::RemoveRowByHash(const std::string& hash) {
    if (!_deletionLock) {
        Run([&](SqLiteConnection& store) {
            store.Execute("delete from userTable WHERE eventHash=@eventHash", {hash});
        });
    }
}

std::vector<DataBaseResult> SqLiteController::GetAllRows() {
    std::vector<DataBaseResult> rows;
    const auto read = [&](const Row& row) {
        auto type = row.Text(ColTypeIndex);
        auto data = row.Text(ColDataIndex);
        auto hash = row.Text(ColHashIndex);
        if (type && data && hash) {
            rows.push_back({std::move(*type), std::move(*data), row.Int(ColIdIndex), std::move(*hash)});
        }
    };
    RunOrReport([&](SqLiteConnection& store) { store.Execute("select * from userTable", {}, read); });
    return rows;
}

int SqLiteController::CountRows() {
    int count = 0;
    RunOrReport([&](SqLiteConnection& store) {
        store.Execute("select count(*) from userTable", {}, [&](const Row& row) { count = row.Int(0); });
    });
    return count;
}

int SqLiteController::KeepNewest(std::int64_t bytes) {
    int dropped = 0;
    RunOrReport([&](SqLiteConnection& store) {
        // The pages hold the texts and more, so a store within the limit needs no counting.
        if (PagesInUse(store).first <= bytes) {
            return;
        }
        store.Execute(DeleteOldest, {std::to_string(bytes)});
        dropped = store.Changes();
        // A store from a time without a limit gives back what it no longer needs, once.
        if (dropped > 0 && !store.IsInTransaction() && PagesInUse(store).second > bytes &&
            !std::exchange(_shrunk, true)) {
            store.Execute("VACUUM");
        }
    });
    return dropped;
}

void SqLiteController::Batch(const std::function<void()>& changes) {
    RunOrReport([](SqLiteConnection& store) {
        // A commit that failed has left its transaction open.
        if (!store.IsInTransaction()) {
            store.Execute("BEGIN");
        }
    });
    changes();
    RunOrReport([](SqLiteConnection& store) {
        if (store.IsInTransaction()) {
            store.Execute("COMMIT");
        }
    });
}

void SqLiteController::Open(const std::string& path) {
    _connection.emplace(path);
    _connection->Execute("PRAGMA journal_mode = DELETE");
    _connection->Execute(CreateTable);
    _connection->Execute(ProbeTable);
}

void SqLiteController::Recover(const SqLiteError& cause) {
    engine::Log::Warning(fmt::format("The event store {} cannot be used: {}", _path, cause.what()));
    _connection.reset();
    if (!cause.IsTransient()) {
        try {
            const std::string aside = engine::AsideName(_path, DamagedSuffix).string();
            engine::RenameFile(_path, aside);
            for (const std::string_view companion : Companions) {
                const std::string file = _path + std::string(companion);
                if (std::filesystem::exists(file)) {
                    engine::RenameFile(file, aside + std::string(companion));
                }
            }
            return Open(_path);
        } catch (const std::exception& error) {
            engine::Log::Warning(fmt::format("The event store cannot be replaced: {}", error.what()));
        }
    }
    Open(SqLiteConnection::InMemory);
}

void SqLiteController::Run(const Work& work) {
    const std::lock_guard lock(_balanceLock);
    if (!_connection) {
        throw std::logic_error("The event store is closed");
    }
    try {
        work(*_connection);
    } catch (const SqLiteError& error) {
        // Damage deep in the file shows only when a statement reaches it.
        if (error.IsDamage()) {
            Recover(error);
        }
        throw;
    }
}

bool SqLiteController::RunOrReport(const Work& work, engine::Log::Place place) {
    try {
        Run(work);
        return true;
    } catch (const std::exception& error) {
        if (_errorCallback) {
            _errorCallback(error.what(), engine::Log::StackText(place), engine::LogLevel::Error);
        }
        return false;
    }
}

}  // namespace moraine
