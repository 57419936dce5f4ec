/*
 * Turns each call into an engine::HttpRequest, sends it and wraps the outcome in a UniResponse.
 * Begin builds the request and remembers its timeout; Send, or TransferBlocking for the
 * synchronous call, carries it out; CreateUniResponse converts the reply. The POST methods share
 * one fixed timeout, while a GET brings its own.
 */
#include "online/http/web_http_client.hpp"

#include <algorithm>

#include "engine/net/http_async.hpp"
#include "foundation/utils/requests_utility.hpp"

namespace moraine {
namespace {

constexpr std::chrono::seconds PostTimeout{4};

// The status and the address are kept for every reply, but the body only for an answered one with
// a status below 400: a 302 keeps its body, a 404 does not.
UniResponse CreateUniResponse(engine::HttpResponse message, std::string uri) {
    UniResponse response(std::make_shared<UniWebResponse>());
    response.SaveStatusCode(message.Status);
    response.SaveUri(std::move(uri));
    if (message.IsAnswered() && message.Status < 400) {
        response.SaveDataHandler(std::move(message.Body));
    }
    return response;
}

// The request is taken by value so that it lives in the coroutine's frame until the transfer is
// over.
engine::Task<UniResponse> Send(engine::HttpRequest request) {
    co_return CreateUniResponse(co_await engine::TransferAsync(request), request.Url);
}

}  // namespace

engine::Task<UniResponse> WebHttpClient::GetAsync(const std::string& uri, const RequestToken&, int timeout) {
    return Send(Begin(uri, std::nullopt, std::chrono::seconds(std::max(timeout, 0))));
}

engine::Task<UniResponse> WebHttpClient::StringPostAsync(const std::string& uri, const std::string& params,
                                                         const RequestToken&) {
    return Send(Begin(uri, params, PostTimeout));
}

engine::Task<UniResponse> WebHttpClient::BinaryPostAsync(const std::string& uri,
                                                         const engine::FormFields& params,
                                                         const RequestToken& token) {
    engine::OrderedMap<std::string, std::string> fields;
    for (const auto& [name, value] : params) {
        fields.Set(name, value);
    }
    return StringPostAsync(uri, RequestsUtility::BeautifyDictionary(fields), token);
}

UniResponse WebHttpClient::StringPost(const std::string& uri, const std::string& params,
                                      const RequestToken&) {
    return CreateUniResponse(engine::TransferBlocking(Begin(uri, params, PostTimeout)), uri);
}

// Empty parameters still give a body that is present, unlike the nullopt of a GET.
engine::HttpRequest WebHttpClient::Begin(const std::string& uri, std::optional<std::string> body,
                                         std::chrono::seconds timeout) {
    _latestTimeout = timeout;
    return {.Url = uri, .Body = std::move(body), .CaFile = _caFile, .Timeout = timeout};
}

}  // namespace moraine
