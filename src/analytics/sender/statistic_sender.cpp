/*
 * Takes analytics events from callers, keeps them in a database and posts them from one background
 * thread. Execute only puts an event into a queue under the mutex; on each timer cycle the thread
 * moves the queue into the store and its own pending list, then posts from that list if the latest
 * check found internet. An accepted event leaves both the list and the store, so what remains in
 * the store is loaded again on the next start. The pending list and the delay counters have no
 * lock because the sending thread alone touches them.
 */
#include "analytics/sender/statistic_sender.hpp"

#include <algorithm>
#include <span>
#include <unordered_set>

#include <fmt/format.h>

#include "analytics/sender/send_timer.hpp"
#include "analytics/sender/sq_lite_controller.hpp"
#include "engine/data/json.hpp"
#include "foundation/utils/md5.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {

namespace {

// The type becomes part of an address, and the store is a file that anybody may have written.
bool IsEndpointName(std::string_view type) {
    return !type.empty() &&
           std::ranges::all_of(type, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

}  // namespace

StatisticSender::StatisticSender(const std::string& connectionString, StatisticErrorCallback errorCallback,
                                 StatisticEndpoint& endpoint, ISendTimer& timer,
                                 IServerController& serverController, ILogger<StatisticSender>& logger)
    : BaseStatisticSender(endpoint),
      _timer(timer),
      _serverController(serverController),
      _logger(logger),
      _statisticDatabase(std::make_unique<SqLiteController>(connectionString, std::move(errorCallback),
                                                            endpoint.IsStatisticsDeletionLock)),
      _internetAvailable(serverController.CheckInternet()) {
    // The address has to be set and posting allowed before the thread starts, or its first posts
    // would come back empty.
    _endpoint.UpdatePlatformData();
    _sendThread = std::thread(&StatisticSender::LoopSend, this);
}

StatisticSender::~StatisticSender() {
    // Cancel cuts short a post that the thread may be waiting for, and Stop is there to end the
    // wait for the next cycle. Without both, the join could last as long as a post or a cycle.
    _endpoint.Cancel();
    _timer.Stop();
    _sendThread.join();
}

void StatisticSender::Execute(std::string eventType, std::string eventData) {
    _internetAvailable = _serverController.CheckInternet();
    const std::lock_guard lock(_mutex);
    _eventsToAdd.push_back({std::move(eventType), std::move(eventData)});
}

engine::Task<bool> StatisticSender::SendDeleteEventToServer(std::string eventName, std::string postData) {
    const auto request = _endpoint.StartRequest(std::move(eventName), std::move(postData));
    // The future is polled with a zero wait, so the awaiting thread is not blocked while the post
    // runs.
    co_await engine::WaitUntil(
        [request] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return request.get().Success;
}

void StatisticSender::SendPack(std::vector<EventData>& events) {
    // A pack is either full or not sent: with nine events nothing happens, with twelve the first
    // ten go out and two stay.
    if (events.size() < PackSize) {
        return;
    }
    const std::span pack(events.data(), PackSize);
    engine::Json body;
    engine::Json& list = body.Set("list", engine::Json::MakeArray());
    for (const EventData& event : pack) {
        // Each event gets its own number here, which is why SendRequest is told below not to
        // append one to the JSON body.
        list.Push(fmt::format("qrytp={}&{}&send_count={}", event.Type, event.Data, ++_endpoint.SendCounter));
    }
    if (_endpoint.SendRequest("spack", body.Dump(), "", false).Success) {
        for (const EventData& event : pack) {
            DeleteRow(event);
        }
        events.erase(events.begin(), events.begin() + PackSize);
    }
}

void StatisticSender::SendGdprToServer(StatisticEndpoint& endpoint, std::string eventName,
                                       std::string postData) {
    // No sender may exist yet to have set the address, so it is set here. The future is not
    // returned; the endpoint keeps it.
    endpoint.UpdatePlatformData();
    if (endpoint.HasHost()) {
        endpoint.StartRequest(std::move(eventName), std::move(postData));
    }
}

void StatisticSender::LoopSend() {
    engine::Guarded([this] {
        // A store that an older build left beyond the limit is brought within it before it is read.
        KeepToLimit();
        LoadPending();
    });
    while (_timer.WaitForCycle()) {
        engine::Guarded([this] {
            StoreIntake();
            if (_internetAvailable) {
                SendPending();
            }
        });
    }
    // Events queued after the last cycle are still written to the store, to be posted after the
    // next start.
    engine::Guarded([this] { StoreIntake(); });
}

void StatisticSender::LoadPending() {
    _logger.Log(fmt::format("Events count from db: {}", _statisticDatabase->CountRows()));
    if (!_endpoint.HasHost()) {
        return;
    }
    for (DataBaseResult& row : _statisticDatabase->GetAllRows()) {
        // A row that fails the test is skipped but stays in the store.
        if (IsEndpointName(row.EventType)) {
            _pending.push_back({std::move(row.EventType), std::move(row.EventPostData), std::move(row.Hash)});
        } else {
            _logger.LogWarn(
                fmt::format("The stored event {} has no valid type and is not posted", row.PendingId));
        }
    }
}

void StatisticSender::StoreIntake() {
    std::vector<EventData> batch;
    {
        // The lock covers just the swap, so callers of Execute do not wait for the hashing and the
        // database work.
        const std::lock_guard lock(_mutex);
        batch.swap(_eventsToAdd);
    }
    if (batch.empty()) {
        return;
    }
    _statisticDatabase->Batch([&] {
        for (EventData& event : batch) {
            // The try block is inside the loop so that one event that fails does not cost the rest
            // of the batch.
            try {
                event.Hash = MD5::CreateMD5(event.Data);
                if (_endpoint.HasHost()) {
                    // The event joins the list before it is stored, so it can be posted in this
                    // run even if the database refuses it.
                    _pending.push_back(event);
                }
                _statisticDatabase->AddToDatabase(event.Type, event.Data, event.Hash);
            } catch (const std::exception& error) {
                _logger.LogWarn(fmt::format("Statistic loop add to database error: {}", error.what()));
            }
        }
        // In the same write as the intake, so that no file that a kill leaves is beyond the limit.
        KeepToLimit();
    });
}

void StatisticSender::KeepToLimit() {
    const std::vector<std::string> dropped = _statisticDatabase->KeepNewest(MaxStoredBytes);
    // The flag is set on the first overflow and not cleared, so the warning appears once a run.
    if (!dropped.empty() && !std::exchange(_storeFull, true)) {
        _logger.LogWarn(fmt::format("The event store is full: its {} oldest events give way to new ones",
                                    dropped.size()));
    }
    // What is no longer stored is not posted either.
    if (!dropped.empty() && !_pending.empty()) {
        // The views point into the strings of dropped, which must outlive this set. The hash is
        // made from the data alone, so pending events with equal data leave together.
        const std::unordered_set<std::string_view> gone(dropped.begin(), dropped.end());
        std::erase_if(_pending, [&](const EventData& event) { return gone.contains(event.Hash); });
    }
    // The list is walked from the newest event back, adding up sizes. With events of 1,000,000
    // bytes the third brings the sum to 3,000,000, above the limit of 2,097,152; base() points
    // just past that event, so it and all older ones are erased and two remain.
    std::int64_t newer = 0;
    for (auto event = _pending.rbegin(); event != _pending.rend(); ++event) {
        newer += static_cast<std::int64_t>(event->Type.size() + event->Data.size() + event->Hash.size());
        if (newer > MaxStoredBytes) {
            _pending.erase(_pending.begin(), event.base());
            return;
        }
    }
}

// A server that does not answer is not asked again at once, and not for every event.
void StatisticSender::SendPending() {
    if (_passesToSitOut > 0) {
        --_passesToSitOut;
        return;
    }
    // An unreached post makes _passesToSitOut positive, which ends the loop at once and leaves the
    // remaining events for a later pass.
    for (auto event = _pending.begin();
         event != _pending.end() && _passesToSitOut == 0 && !_endpoint.IsCancelled();) {
        event = TrySend(*event) ? _pending.erase(event) : std::next(event);
    }
}

bool StatisticSender::TrySend(EventData& event) {
    // After a refusal the event is skipped in the next five passes that come to it and posted in
    // the sixth. Passes that the whole list sits out do not count down.
    if (event.DelayToTryAgain > 0) {
        --event.DelayToTryAgain;
        return false;
    }
    const RequestResult result = _endpoint.SendRequest(event.Type, event.Data);
    if (!result.Success) {
        event.DelayToTryAgain = SentDelay;
        if (result.Unreached) {
            // Failures in a row give pauses of 5, 10, 20, 40, 80, 160 and then 300 passes, since
            // 320 is cut to the maximum. An accepted post starts the row anew; a refusal that the
            // server did answer leaves it as it is.
            _unreachedDelay =
                std::min(_unreachedDelay == 0 ? SentDelay : 2 * _unreachedDelay, MaxUnreachedDelay);
            _passesToSitOut = _unreachedDelay;
        }
        return false;
    }
    _unreachedDelay = 0;
    DeleteRow(event);
    return true;
}

// A row that cannot be deleted is posted once more after a restart, but not again in this run.
void StatisticSender::DeleteRow(const EventData& event) {
    try {
        _statisticDatabase->RemoveRowByHash(event.Hash);
    } catch (const std::exception& error) {
        _logger.LogWarn(fmt::format("Statistic loop send error: {}", error.what()));
    }
}

}  // namespace moraine
