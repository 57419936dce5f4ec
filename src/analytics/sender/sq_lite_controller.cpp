#include "analytics/sender/sq_lite_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <tuple>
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
// The newest rows whose texts add up to no more than the limit stay; gives the hashes of those that go.
constexpr const char* DeleteOldest =
    "delete from userTable where id <= (select max(id) from (select id, sum(length(cast(eventType as blob)) "
    "+ "
    "length(cast(eventData as blob)) + length(cast(eventHash as blob))) over (order by id desc) as newer "
    "from userTable) where newer > cast(@limit as integer)) returning eventHash";
constexpr const char* TextBytes =
    "select coalesce(sum(length(cast(eventType as blob)) + length(cast(eventData as blob)) + "
    "length(cast(eventHash as blob))), 0) from userTable";
constexpr const char* PageUse =
    "select page_count * page_size, freelist_count * page_size "
    "from pragma_page_count, pragma_freelist_count, pragma_page_size";
constexpr int IncrementalVacuum = 2;

// The bytes of the file and of its free pages.
std::pair<std::int64_t, std::int64_t> PageBytes(SqLiteConnection& store) {
    std::pair<std::int64_t, std::int64_t> pages;
    store.Execute(PageUse, {}, [&](const Row& row) { pages = {row.Int64(0), row.Int64(1)}; });
    return pages;
}

int AutoVacuum(SqLiteConnection& store) {
    int mode = 0;
    store.Execute("PRAGMA auto_vacuum", {}, [&](const Row& row) { mode = row.Int(0); });
    return mode;
}

// Deletes the oldest rows until the pages in use take at most `bytes`.
void DeleteOldestBeyond(SqLiteConnection& store, std::int64_t bytes, std::vector<std::string>& hashes) {
    for (auto [file, free] = PageBytes(store); file - free > bytes; std::tie(file, free) = PageBytes(store)) {
        // The pages hold the texts and more (headers, keys, room left in a page), in about the same
        // proportion whatever the rows, so each round lands close; it takes at least one row, so the rounds
        // end.
        std::int64_t texts = 0;
        store.Execute(TextBytes, {}, [&](const Row& row) { texts = row.Int64(0); });
        const auto keep = static_cast<std::int64_t>(static_cast<double>(texts) * static_cast<double>(bytes) /
                                                    static_cast<double>(file - free));
        const std::size_t before = hashes.size();
        store.Execute(DeleteOldest, {std::to_string(std::min(keep, texts - 1))},
                      [&](const Row& row) { hashes.push_back(row.Text(0).value_or("")); });
        if (hashes.size() == before) {
            return;
        }
    }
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

std::vector<std::string> SqLiteController::KeepNewest(std::int64_t bytes) {
    std::vector<std::string> hashes;
    RunOrReport([&](SqLiteConnection& store) {
        const bool reclaims = AutoVacuum(store) == IncrementalVacuum;
        const bool alone = !store.IsInTransaction();
        if (PageBytes(store).first <= bytes && (reclaims || !alone)) {
            return;
        }
        DeleteOldestBeyond(store, bytes, hashes);
        if (reclaims) {
            // Gives the free pages back, so that the file shrinks to the pages in use.
            store.Execute("PRAGMA incremental_vacuum");
        } else if (alone) {
            // A store made before its pages were given back is rebuilt once, as one that gives them back.
            store.Execute("PRAGMA auto_vacuum = INCREMENTAL");
            store.Execute("VACUUM");
        }
    });
    return hashes;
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
    // Takes effect in a new file only, before its table; an older one is rebuilt by the first trim outside a
    // write. Set where it holds already, it would write to the file.
    if (AutoVacuum(*_connection) != IncrementalVacuum) {
        _connection->Execute("PRAGMA auto_vacuum = INCREMENTAL");
    }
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
