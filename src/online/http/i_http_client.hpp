#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/net/url.hpp"
#include "online/http/uni_response.hpp"

namespace moraine {

// No route, no connection, a bad certificate or a broken reply.
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HttpCancelledError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Cancelled because the client's or the token's time ran out.
class HttpTimeoutError : public HttpCancelledError {
public:
    HttpTimeoutError() : HttpCancelledError("Запрос превысил заданное время ожидания.") {}
};

// Ends a request: by hand, when it has run for the time limit, or when its reply grows too large.
struct RequestToken {
    std::chrono::milliseconds TimeLimit = std::chrono::milliseconds::max();
    std::size_t MaxBytes = std::size_t{1} << 20;
    engine::AbortSignal Signal = {};
};

// Sends requests, without retries and whatever the status of the reply. A request owns all that it uses, so
// it may outlive its client and its caller.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual engine::Task<UniResponse> GetAsync(const std::string& uri, const RequestToken& token,
                                               int timeout) = 0;
    virtual engine::Task<UniResponse> StringPostAsync(const std::string& uri, const std::string& params,
                                                      const RequestToken& token = {}) = 0;
    virtual engine::Task<UniResponse> BinaryPostAsync(const std::string& uri,
                                                      const engine::FormFields& params,
                                                      const RequestToken& token) = 0;
    // Blocks until the reply has come.
    virtual UniResponse StringPost(const std::string& uri, const std::string& params,
                                   const RequestToken& token) = 0;

    virtual void SetTimeout(std::chrono::milliseconds timeout) = 0;
    virtual std::chrono::milliseconds GetTimeout() const = 0;
};

}  // namespace moraine
