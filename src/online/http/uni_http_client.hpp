#pragma once

#include "engine/net/http_async.hpp"
#include "online/http/i_http_client.hpp"

namespace moraine {

// The services' way to HTTP: forwards to the game's one shared client. Constructing a facade replaces that
// client with a fresh one, whose time-out is 100 seconds, so callers bound their requests with a token.
class UniHttpClient final : public IHttpClient {
public:
    explicit UniHttpClient(std::string caFile, engine::Transport handler = engine::Transfer);

    engine::Task<UniResponse> GetAsync(const std::string& uri, const RequestToken& token,
                                       int timeout) override;
    // Without a token nothing is sent.
    void GetAsync(const std::string& /*uri*/, int /*timeout*/) {}
    engine::Task<UniResponse> StringPostAsync(const std::string& uri, const std::string& params,
                                              const RequestToken& token = {}) override;
    engine::Task<UniResponse> BinaryPostAsync(const std::string& uri, const engine::FormFields& params,
                                              const RequestToken& token) override;
    UniResponse StringPost(const std::string& uri, const std::string& params,
                           const RequestToken& token) override;

    void SetTimeout(std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds GetTimeout() const override;
};

}  // namespace moraine
