/*
 * Posts analytics data to the statistics server, with one address, one on/off switch, one cancel
 * signal and one attempt counter shared by the calling threads. SendRequest returns an empty
 * result until UpdatePlatformData has run; after that it blocks its caller for one post, while
 * StartRequest makes the same call on a new thread and keeps the future. The destructor cancels
 * before it waits for the kept futures, because their threads still use this object.
 */
#include "analytics/sender/statistic_endpoint.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/net/url.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {

StatisticEndpoint::StatisticEndpoint(const Settings& settings)
    : _host(settings.StatisticsHost), _caFile(settings.CaFile) {}

StatisticEndpoint::~StatisticEndpoint() {
    Cancel();
    for (const auto& request : _startedRequests) {
        request.wait();
    }
}

void StatisticEndpoint::UpdatePlatformData() {
    if (!_isStatisticPlatform) {
        _serverUrl =
            engine::JoinUrl(_host, VersionOrigin::IsReleaseVersion() ? AndroidPath : AndroidTestPath);
        _isStatisticPlatform = true;
    }
}

RequestResult StatisticEndpoint::SendRequest(const std::string& url, std::string postData,
                                             const std::string& customUrl, bool needIncreaseCounter) {
    if (!_isStatisticPlatform || !IsActive || IsCancelled()) {
        return {};
    }
    const std::string& base = customUrl.empty() ? _serverUrl : customUrl;
    if (base.empty()) {
        return {};
    }
    // The number is taken before the post, so an attempt that fails uses one up as well.
    if (needIncreaseCounter) {
        postData += fmt::format("&send_count={}", ++SendCounter);
    }
    engine::HttpResponse response = engine::Transfer(
        {.Url = base + url + "/", .Body = std::move(postData), .CaFile = _caFile, .Timeout = Timeout},
        _cancellationToken);
    if (response.IsSuccess()) {
        // Braced initialisers run left to right, so the body is searched before it is moved out.
        return {response.Body.find("arguments error") == std::string::npos, std::move(response.Body)};
    }
    // A cancelled post is not marked Unreached, so it is neither logged nor does it make the
    // sender back off.
    if (response.Outcome == engine::HttpOutcome::Aborted) {
        return {};
    }
    const std::string cause =
        response.IsAnswered() ? fmt::format("status {}", response.Status) : response.Error;
    engine::Log::Write(engine::LogLevel::Exception,
                       fmt::format("The statistic event \"{}\" was not posted: {}", url, cause),
                       engine::Log::Place::current());
    return {.Unreached = true};
}

std::shared_future<RequestResult> StatisticEndpoint::StartRequest(std::string url, std::string postData) {
    // Futures that are ready are dropped here, which keeps the list from growing with the number
    // of posts made.
    std::erase_if(_startedRequests, [](const auto& request) {
        return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    return _startedRequests.emplace_back(std::async(
        std::launch::async,
        [this, url = std::move(url), body = std::move(postData)] { return SendRequest(url, body); }));
}

}  // namespace moraine
