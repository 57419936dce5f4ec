/*
 * Turns a path and named values into a POST, and its reply into an optional result. Begin
 * completes the address and fills the caller's record, the client sends, and BodyOf keeps only the
 * content of a successful reply. The untyped calls catch HttpRequestError alone, while the typed
 * ones in the header send through the two coroutines here and parse with GetServerResponse. The
 * client is passed by reference and must outlive the request.
 */
#include "online/requests/request_controller.hpp"

#include <fmt/format.h>

#include "foundation/settings.hpp"
#include "foundation/utils/requests_utility.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {
namespace {

// Made afresh for each request. The size limit, 8 << 20, is 8,388,608 bytes.
RequestToken NewToken() {
    return {.TimeLimit = std::chrono::seconds(7), .MaxBytes = std::size_t{8} << 20};
}

// As a text body spells it.
std::string ValueText(const engine::Json& value) {
    // An empty name leaves one character ahead of the value, which substr drops.
    return RequestsUtility::BeautifyDictionary(RequestParams{{"", value}}).substr(1);
}

// A success whose content is an empty string still gives a value, so DoRequest reports true for
// it.
RequestController::Reply BodyOf(const UniResponse& response) {
    if (response.IsSuccessStatusCode() && response.Content()) {
        return *response.Content();
    }
    return std::nullopt;
}

}  // namespace

RequestController::RequestController(IServerController& serverController, ILogger<RequestController>& logger,
                                     const Settings& settings)
    : ServerUrl(engine::JoinUrl(settings.GameHost, "/emberglade/events")),
      Dev(!VersionOrigin::IsReleaseVersion()),
      _logger(logger),
      _serverController(serverController) {
    _stopWatch.Start();
}

bool RequestController::CheckInternet() const {
    return _serverController.CheckInternet();
}

engine::Task<bool> RequestController::DoRequest(UniHttpClient& client, std::string url, RequestParams params,
                                                RequestStata stata) {
    const Reply reply = co_await DoRequestWithBinaryResponseAsync(client, url, params, stata);
    co_return reply.has_value();
}

engine::Task<RequestController::Reply> RequestController::DoRequestWithStringResponse(UniHttpClient& client,
                                                                                      std::string url,
                                                                                      RequestParams params,
                                                                                      RequestStata stata) {
    const Reply reply = co_await DoRequestWithBinaryResponseAsync(client, url, params, stata);
    co_return reply ? Reply(WithoutByteOrderMark(*reply)) : std::nullopt;
}

engine::Task<RequestController::Reply> RequestController::DoRequestWithBinaryResponseAsync(
    UniHttpClient& client, std::string url, RequestParams params, RequestStata stata) {
    try {
        // The invalid_argument that Begin throws for a malformed address is not caught here and
        // reaches the caller.
        co_return BodyOf(co_await SendPostAsync(client, url, params, stata));
    } catch (const HttpRequestError& error) {
        LogFailure(url, error);
    }
    co_return std::nullopt;
}

RequestController::Reply RequestController::DoRequestWithBinaryResponse(UniHttpClient& client,
                                                                        const std::string& url,
                                                                        const RequestParams& params,
                                                                        const RequestStata& stata) {
    try {
        return BodyOf(client.StringPost(Begin(url, params, stata),
                                        RequestsUtility::BeautifyDictionary(params), NewToken()));
    } catch (const HttpRequestError& error) {
        LogFailure(url, error);
        return std::nullopt;
    }
}

std::string RequestController::Begin(const std::string& url, const RequestParams& params,
                                     const RequestStata& stata) const {
    // A path is appended to ServerUrl as it stands, so it needs its own leading slash: a ServerUrl
    // ending in /events and the path /list give /events/list. With an empty ServerUrl a path
    // becomes an empty address, which skips the check below and goes on to the client.
    const std::string address = url.starts_with("http") ? url : ServerUrl.empty() ? "" : ServerUrl + url;
    if (!address.empty() && !engine::IsWebUrl(address)) {
        throw std::invalid_argument("Malformed address " + address);
    }
    // Filled only once the address has passed, so a throw leaves the record untouched. The caller
    // shares the object and sees these values even if sending then fails.
    if (stata) {
        stata->StartSendTime = static_cast<float>(_stopWatch.ElapsedMilliseconds());
        stata->URI = address;
        stata->Body = RequestsUtility::BeautifyDictionary(params);
    }
    return address;
}

// The address and values are taken by copy because the coroutine may outlast the caller's
// originals.
engine::Task<UniResponse> RequestController::SendPostAsync(UniHttpClient& client, std::string url,
                                                           RequestParams params, RequestStata stata) {
    co_return co_await client.StringPostAsync(Begin(url, params, stata),
                                              RequestsUtility::BeautifyDictionary(params), NewToken());
}

engine::Task<UniResponse> RequestController::SendMultipartPostAsync(UniHttpClient& client, std::string url,
                                                                    RequestParams params,
                                                                    RequestStata stata) {
    engine::FormFields fields;
    for (const auto& [name, value] : params) {
        fields.emplace_back(name, ValueText(value));
    }
    const UniResponse response =
        co_await client.BinaryPostAsync(Begin(url, params, stata), fields, NewToken());
    // Reached only when a reply came, whatever its status; after a transport failure StatusCode
    // keeps its earlier value.
    if (stata) {
        stata->StatusCode = response.StatusCode();
    }
    co_return response;
}

// Without a usable body read is not called, and the result in Read stays empty. A DataError from
// parsing or from read is logged with the text and goes no further; other exceptions pass up to
// Read, which logs them with the url.
void RequestController::GetServerResponse(const UniResponse& response,
                                          const std::function<void(const engine::Json&)>& read) {
    const std::string text = BodyOf(response).value_or("");
    try {
        if (!text.empty()) {
            read(engine::Json::Parse(text));
        }
    } catch (const engine::DataError&) {
        _logger.Log(fmt::format("[REQUEST] response error url: {} {}", response.RequestUri(), text));
    }
}

void RequestController::LogFailure(const std::string& url, const std::exception& error) {
    _logger.Log(fmt::format("[REQUEST] {} {}", url, error.what()));
}

}  // namespace moraine
