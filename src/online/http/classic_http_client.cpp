/*
 * Builds a request from the caller's arguments, runs it through the transport, and returns a
 * filled reply or throws. The asynchronous calls go through Send, while StringPost uses the
 * blocking transfer; both end in CreateUniResponse, so a failure raises the same exception either
 * way. The time-out is read while the request is built, so SetTimeout affects later requests only.
 */
#include "online/http/classic_http_client.hpp"

#include <algorithm>

namespace moraine {
namespace {

constexpr const char* TextContentType = "text/plain; charset=utf-8";

UniResponse CreateUniResponse(engine::HttpResponse message, std::string uri) {
    // Time-outs and aborts are picked out before the general check, so they keep their own
    // exception types. A handler for HttpCancelledError catches both, since HttpTimeoutError
    // derives from it.
    if (message.Outcome == engine::HttpOutcome::TimedOut) {
        throw HttpTimeoutError();
    }
    if (message.Outcome == engine::HttpOutcome::Aborted) {
        throw HttpCancelledError(message.Error);
    }
    if (!message.IsAnswered()) {
        throw HttpRequestError(message.Error);
    }
    UniResponse response(std::make_shared<UniClassicResponse>());
    // Any answered status gets here, so a 404 is returned and not thrown. The status must be read
    // before the message is moved into the reply below.
    response.SaveStatusCode(message.Status);
    response.SaveUri(std::move(uri));
    response.SaveRequestResponse(std::move(message));
    return response;
}

// Parameters are taken by value so that the coroutine frame owns the request, token and transport.
// With references, it could resume after the client or the caller's token had gone.
engine::Task<UniResponse> Send(engine::HttpRequest request, RequestToken token, engine::Transport handler) {
    co_return CreateUniResponse(co_await engine::TransferAsync(request, token.Signal, handler), request.Url);
}

}  // namespace

ClassicHttpClient::ClassicHttpClient(std::string caFile, engine::Transport handler)
    : _caFile(std::move(caFile)), _handler(std::move(handler)) {}

engine::Task<UniResponse> ClassicHttpClient::GetAsync(const std::string& uri, const RequestToken& token,
                                                      int) {
    // This method is not itself a coroutine: the request is built before it returns, so the
    // caller's uri and token need to live only for the call.
    return Send(MakeGet(uri, token), token, _handler);
}

engine::Task<UniResponse> ClassicHttpClient::StringPostAsync(const std::string& uri,
                                                             const std::string& params,
                                                             const RequestToken& token) {
    return Send(MakePost(uri, params, TextContentType, token), token, _handler);
}

engine::Task<UniResponse> ClassicHttpClient::BinaryPostAsync(const std::string& uri,
                                                             const engine::FormFields& params,
                                                             const RequestToken& token) {
    return Send(MakePost(uri, engine::EncodeForm(params), engine::FormContentType, token), token, _handler);
}

UniResponse ClassicHttpClient::StringPost(const std::string& uri, const std::string& params,
                                          const RequestToken& token) {
    return CreateUniResponse(
        engine::TransferBlocking(MakePost(uri, params, TextContentType, token), token.Signal, _handler), uri);
}

engine::HttpRequest ClassicHttpClient::MakeGet(const std::string& uri, const RequestToken& token) const {
    return {.Url = uri,
            .CaFile = _caFile,
            .Timeout = std::min(_timeout, token.TimeLimit),
            .MaxBytes = token.MaxBytes};
}

engine::HttpRequest ClassicHttpClient::MakePost(const std::string& uri, std::string body,
                                                const char* contentType, const RequestToken& token) const {
    // Starts from MakeGet so that both kinds of request get the same certificate file, time-out
    // and size limit.
    engine::HttpRequest request = MakeGet(uri, token);
    request.Body = std::move(body);
    request.ContentType = contentType;
    return request;
}

}  // namespace moraine
