#pragma once

#include <functional>
#include <optional>

#include "engine/core/time.hpp"
#include "engine/data/binding.hpp"
#include "foundation/logger.hpp"
#include "foundation/utils/task_queue.hpp"
#include "online/http/uni_http_client.hpp"
#include "online/requests/request_types.hpp"

namespace moraine {

class IServerController;
struct Settings;

// Posts named values to the game server, each request once and for at most seven seconds. A reply that is no
// success, and a transport failure, give nothing. The typed operations also give nothing for every other
// error; the untyped ones pass it on.
class RequestController : public engine::Scope {
public:
    using Reply = std::optional<std::string>;

    RequestController(IServerController& serverController, ILogger<RequestController>& logger,
                      const Settings& settings);

    bool CheckInternet() const;
    const engine::Stopwatch& Stopwatch() const { return _stopWatch; }

    engine::Task<bool> DoRequest(UniHttpClient& client, std::string url, RequestParams params,
                                 RequestStata stata);
    engine::Task<Reply> DoRequestWithStringResponse(UniHttpClient& client, std::string url,
                                                    RequestParams params, RequestStata stata);
    engine::Task<Reply> DoRequestWithBinaryResponseAsync(UniHttpClient& client, std::string url,
                                                         RequestParams params, RequestStata stata);
    // Blocks until the reply has come.
    Reply DoRequestWithBinaryResponse(UniHttpClient& client, const std::string& url,
                                      const RequestParams& params, const RequestStata& stata);

    template <class T>
    engine::Task<std::optional<ResponseBody<T>>> DoRequestWithResponse(UniHttpClient& client, std::string url,
                                                                       RequestParams params,
                                                                       RequestStata stata) {
        return Read<ResponseBody<T>>(url, SendPostAsync(client, url, params, stata));
    }
    template <class T>
    engine::Task<std::optional<T>> DoRequestWithCustomResponse(UniHttpClient& client, std::string url,
                                                               RequestParams params, RequestStata stata) {
        return Read<T>(url, SendPostAsync(client, url, params, stata));
    }
    // Posts an escaped form in place of plain text.
    template <class T>
    engine::Task<std::optional<ResponseBody<T>>> DoMultipartRequestWithResponse(UniHttpClient& client,
                                                                                std::string url,
                                                                                RequestParams params,
                                                                                RequestStata stata) {
        return Read<ResponseBody<T>>(url, SendMultipartPostAsync(client, url, params, stata));
    }

    // A job is a function that returns a task.
    template <class Job>
    auto StartTask(Job job) {
        return StartCustomTask(_taskQueue, std::move(job));
    }
    template <class Job>
    auto StartCustomTask(TaskQueue& queue, Job job) {
        return queue.Enqueue(std::move(job));
    }

    // Goes in front of every address that does not begin with "http".
    std::string ServerUrl;
    // Whether this is any build but a release.
    bool Dev;

private:
    template <class T>
    engine::Task<std::optional<T>> Read(std::string url, engine::Task<UniResponse> request) {
        try {
            const UniResponse response = co_await request;
            std::optional<T> result;
            const auto read = [&result](const engine::Json& json) {
                result = engine::FromJson<std::optional<T>>(json);
            };
            GetServerResponse(response, read);
            co_return result;
        } catch (const std::exception& error) {
            LogFailure(url, error);
        }
        co_return std::nullopt;
    }

    // Notes the request in the record, and returns the absolute address.
    std::string Begin(const std::string& url, const RequestParams& params, const RequestStata& stata) const;
    engine::Task<UniResponse> SendPostAsync(UniHttpClient& client, std::string url, RequestParams params,
                                            RequestStata stata);
    engine::Task<UniResponse> SendMultipartPostAsync(UniHttpClient& client, std::string url,
                                                     RequestParams params, RequestStata stata);
    void GetServerResponse(const UniResponse& response, const std::function<void(const engine::Json&)>& read);
    void LogFailure(const std::string& url, const std::exception& error);

    ILogger<RequestController>& _logger;
    IServerController& _serverController;
    TaskQueue _taskQueue;
    engine::Stopwatch _stopWatch;
};

}  // namespace moraine
