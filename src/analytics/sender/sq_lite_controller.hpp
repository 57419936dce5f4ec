#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string_view>

#include "analytics/sender/i_statistic_database.hpp"
#include "analytics/sender/sq_lite_connection.hpp"

namespace moraine {

// The event store. Its rollback journal undoes a write that a kill or a full disk cut short; a file that is
// damaged all the same is set aside for a new one, and where no file can be had the store lives in memory.
class SqLiteController final : public IStatisticDatabase {
public:
    static constexpr std::string_view ConnectionPrefix = "URI=file:";
    static constexpr const char* DamagedSuffix = ".damaged";

    SqLiteController(std::string_view connectionString, StatisticErrorCallback errorCallback,
                     const std::atomic<bool>& deletionLock);

    bool AddToDatabase(const std::string& eventType, const std::string& postData,
                       const std::string& hash) override;
    void Disconnect() override;
    std::string GetAllEventTypesFromDatabase() override;
    void RemoveRowByHash(const std::string& hash) override;
    std::vector<DataBaseResult> GetAllRows() override;
    int CountRows() override;
    std::vector<std::string> KeepNewest(std::int64_t bytes) override;
    void Batch(const std::function<void()>& changes) override;

private:
    using Work = std::function<void(SqLiteConnection&)>;

    void Open(const std::string& path);
    void Recover(const SqLiteError& cause);
    void Run(const Work& work);
    bool RunOrReport(const Work& work, engine::Log::Place place = engine::Log::Place::current());

    std::string _path;
    StatisticErrorCallback _errorCallback;
    const std::atomic<bool>& _deletionLock;
    std::mutex _balanceLock;
    std::optional<SqLiteConnection> _connection;
};

}  // namespace moraine
