/*
 * Declares an HTTP client whose only state is a certificate file path, a transport and a time-out.
 * Each request receives its own copies of these, so the client can be replaced while requests are
 * still running.
 */
#pragma once

#include "engine/net/http_async.hpp"
#include "online/http/i_http_client.hpp"

namespace moraine {

// The client in use. A request that gets no reply fails with HttpRequestError or HttpCancelledError.
class ClassicHttpClient final : public IHttpClient {
public:
    // A handler given here takes the place of the engine's transfer for asynchronous and blocking
    // calls alike.
    explicit ClassicHttpClient(std::string caFile, engine::Transport handler = engine::Transfer);

    // The timeout argument is ignored.
    engine::Task<UniResponse> GetAsync(const std::string& uri, const RequestToken& token,
                                       int timeout) override;
    engine::Task<UniResponse> StringPostAsync(const std::string& uri, const std::string& params,
                                              const RequestToken& token = {}) override;
    engine::Task<UniResponse> BinaryPostAsync(const std::string& uri, const engine::FormFields& params,
                                              const RequestToken& token) override;
    UniResponse StringPost(const std::string& uri, const std::string& params,
                           const RequestToken& token) override;

    // Acts as an upper bound for requests made afterwards: a token can shorten it but not extend
    // it.
    void SetTimeout(std::chrono::milliseconds timeout) override { _timeout = timeout; }
    std::chrono::milliseconds GetTimeout() const override { return _timeout; }

private:
    engine::HttpRequest MakeGet(const std::string& uri, const RequestToken& token) const;
    engine::HttpRequest MakePost(const std::string& uri, std::string body, const char* contentType,
                                 const RequestToken& token) const;

    std::string _caFile;
    engine::Transport _handler;
    std::chrono::milliseconds _timeout = std::chrono::seconds(100);
};

}  // namespace moraine
