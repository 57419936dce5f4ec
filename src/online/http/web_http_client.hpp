#pragma once

#include "online/http/i_http_client.hpp"

namespace moraine {

// A client whose requests never fail: a bad one gives a reply without content. It ignores tokens, and posts
// its parameters as a form without escaping them.
class WebHttpClient final : public IHttpClient {
public:
    explicit WebHttpClient(std::string caFile) : _caFile(std::move(caFile)) {}

    // The timeout is in seconds; 0 or less for none.
    engine::Task<UniResponse> GetAsync(const std::string& uri, const RequestToken& token,
                                       int timeout) override;
    engine::Task<UniResponse> StringPostAsync(const std::string& uri, const std::string& params,
                                              const RequestToken& token = {}) override;
    engine::Task<UniResponse> BinaryPostAsync(const std::string& uri, const engine::FormFields& params,
                                              const RequestToken& token) override;
    UniResponse StringPost(const std::string& uri, const std::string& params,
                           const RequestToken& token) override;

    void SetTimeout(std::chrono::milliseconds) override {}
    // That of the latest request.
    std::chrono::milliseconds GetTimeout() const override { return _latestTimeout; }

private:
    engine::HttpRequest Begin(const std::string& uri, std::optional<std::string> body,
                              std::chrono::seconds timeout);

    std::string _caFile;
    std::chrono::milliseconds _latestTimeout{};
};

}  // namespace moraine
