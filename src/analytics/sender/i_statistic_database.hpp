#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace moraine {

// Takes a message, a stack text and a level, on whichever thread failed.
using StatisticErrorCallback = std::function<void(const std::string&, const std::string&, engine::LogLevel)>;

// One stored event.
struct DataBaseResult {
    std::string EventType;
    std::string EventPostData;
    int PendingId = 0;
    std::string Hash;
};

// Keeps events until the server has accepted them. Any thread.
class IStatisticDatabase {
public:
    virtual ~IStatisticDatabase() = default;

    // False for an empty type or body, and on failure.
    virtual bool AddToDatabase(const std::string& eventType, const std::string& postData,
                               const std::string& hash) = 0;
    virtual void Disconnect() = 0;
    // Joined by commas; empty on failure.
    virtual std::string GetAllEventTypesFromDatabase() = 0;
    // Every row with that hash. Throws on failure.
    virtual void RemoveRowByHash(const std::string& hash) = 0;
    // Oldest first; on failure, those read so far.
    virtual std::vector<DataBaseResult> GetAllRows() = 0;
    virtual int CountRows() = 0;
    // Deletes the oldest rows until the file takes at most `bytes` on disk; gives the hashes of those that
    // went.
    virtual std::vector<std::string> KeepNewest(std::int64_t bytes) = 0;
    // What `changes` does reaches the disk in one write, not one for each row.
    virtual void Batch(const std::function<void()>& changes) = 0;
};

}  // namespace moraine
