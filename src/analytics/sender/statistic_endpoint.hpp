#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "engine/net/http.hpp"

namespace moraine {

struct Settings;

struct RequestResult {
    bool Success = false;
    std::string Response;
    // The post went out and got no answer, or an error status: the server is not taking posts now.
    bool Unreached = false;
};

// The way to the statistics server, with the switches and the attempt counter that all posts share.
class StatisticEndpoint {
public:
    static constexpr const char* AndroidPath = "/android/";
    static constexpr const char* AndroidTestPath = "/test/";
    static constexpr std::chrono::milliseconds Timeout{5000};

    explicit StatisticEndpoint(const Settings& settings);
    ~StatisticEndpoint();

    // Chooses the address by the kind of build, the first time only, and allows posting. Main thread.
    void UpdatePlatformData();
    bool HasHost() const { return !_host.empty(); }

    // Posts to the endpoint `url` and waits for the answer. Never throws. Any thread.
    RequestResult SendRequest(const std::string& url, std::string postData, const std::string& customUrl = "",
                              bool needIncreaseCounter = true);
    // The same on a thread of its own, which neither frames nor the sender wait for. Main thread.
    std::shared_future<RequestResult> StartRequest(std::string url, std::string postData);

    // Ends the posts in flight and refuses later ones.
    void Cancel() { _cancellationToken.Abort(); }
    bool IsCancelled() const { return _cancellationToken.IsAborted(); }

    std::atomic<bool> IsActive = true;
    // Keeps the rows of accepted events in the store.
    std::atomic<bool> IsStatisticsDeletionLock = false;
    std::atomic<int> SendCounter = 0;

private:
    const std::string _host;
    const std::string _caFile;
    std::string _serverUrl;  // written once, before `_isStatisticPlatform` is set
    std::atomic<bool> _isStatisticPlatform = false;
    engine::AbortSignal _cancellationToken;
    std::vector<std::shared_future<RequestResult>> _startedRequests;
};

}  // namespace moraine
