#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analytics/sender/base_statistic_sender.hpp"
#include "analytics/sender/i_statistic_database.hpp"
#include "foundation/logger.hpp"

namespace moraine {

class ISendTimer;
class IServerController;

// Stores events and posts them, one at a time and oldest first, on a thread of its own.
class StatisticSender final : public BaseStatisticSender {
public:
    // The send passes that an event sits out after a failed post.
    static constexpr int SentDelay = 5;
    // After a post that does not reach the server all posts sit out SentDelay passes, twice as many after
    // each further one in a row, up to this many.
    static constexpr int MaxUnreachedDelay = 300;
    // What the store's file takes at most on disk, and the list in memory of the events' texts; the oldest
    // give way first.
    static constexpr std::int64_t MaxStoredBytes = std::int64_t{2} << 20;
    static constexpr std::size_t PackSize = 10;

    struct EventData {
        std::string Type;
        std::string Data;
        std::string Hash;
        int DelayToTryAgain = 0;
    };

    StatisticSender(const std::string& connectionString, StatisticErrorCallback errorCallback,
                    StatisticEndpoint& endpoint, ISendTimer& timer, IServerController& serverController,
                    ILogger<StatisticSender>& logger);
    // Aborts the posts in flight and stores what is still queued.
    ~StatisticSender() override;

    void Execute(std::string eventType, std::string eventData) override;
    engine::Task<bool> SendDeleteEventToServer(std::string eventName, std::string postData) override;
    void Disconnect() override { _statisticDatabase->Disconnect(); }
    std::string GetAllEventTypesFromDatabase() override {
        return _statisticDatabase->GetAllEventTypesFromDatabase();
    }

    // Posts the first ten as one request and, when it is accepted, takes them off the list. Blocks.
    void SendPack(std::vector<EventData>& events);
    // Posts at once, needs no sender, and neither stores nor retries.
    static void SendGdprToServer(StatisticEndpoint& endpoint, std::string eventName, std::string postData);

private:
    void LoopSend();
    void LoadPending();
    void StoreIntake();
    void SendPending();
    bool TrySend(EventData& event);
    void KeepToLimit();
    void DeleteRow(const EventData& event);

    ISendTimer& _timer;
    IServerController& _serverController;
    ILogger<StatisticSender>& _logger;
    std::unique_ptr<IStatisticDatabase> _statisticDatabase;
    std::atomic<bool> _internetAvailable;  // as of the latest event
    std::mutex _mutex;
    std::vector<EventData> _eventsToAdd;  // under `_mutex`
    std::list<EventData> _pending;        // the thread's own; always empty without a host
    int _unreachedDelay = 0;              // the thread's own, as are the two below
    int _passesToSitOut = 0;
    bool _storeFull = false;
    std::thread _sendThread;
};

}  // namespace moraine
