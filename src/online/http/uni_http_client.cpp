/*
 * Forwards each call to a single client kept per game, so the facade holds no state of its own.
 * The constructor fills the slot and must have run before any other method, since they all go
 * through the pointer. A time-out set through one facade therefore holds for every other facade in
 * that game.
 */
#include "online/http/uni_http_client.hpp"

#include "engine/core/runtime.hpp"
#include "online/http/classic_http_client.hpp"

namespace moraine {
namespace {

// Returns the slot itself by reference, so that the constructor can replace the client in it; it
// is null until then.
std::unique_ptr<IHttpClient>& SharedClient() {
    return engine::PerGame<std::unique_ptr<IHttpClient>>();
}

}  // namespace

UniHttpClient::UniHttpClient(std::string caFile, engine::Transport handler) {
    // Assigning destroys the previous client together with its time-out, so a setting of 30
    // seconds returns to 100. Requests under way own their data and carry on.
    SharedClient() = std::make_unique<ClassicHttpClient>(std::move(caFile), std::move(handler));
}

engine::Task<UniResponse> UniHttpClient::GetAsync(const std::string& uri, const RequestToken& token,
                                                  int timeout) {
    return SharedClient()->GetAsync(uri, token, timeout);
}

engine::Task<UniResponse> UniHttpClient::StringPostAsync(const std::string& uri, const std::string& params,
                                                         const RequestToken& token) {
    return SharedClient()->StringPostAsync(uri, params, token);
}

engine::Task<UniResponse> UniHttpClient::BinaryPostAsync(const std::string& uri,
                                                         const engine::FormFields& params,
                                                         const RequestToken& token) {
    return SharedClient()->BinaryPostAsync(uri, params, token);
}

UniResponse UniHttpClient::StringPost(const std::string& uri, const std::string& params,
                                      const RequestToken& token) {
    return SharedClient()->StringPost(uri, params, token);
}

void UniHttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    SharedClient()->SetTimeout(timeout);
}

std::chrono::milliseconds UniHttpClient::GetTimeout() const {
    return SharedClient()->GetTimeout();
}

}  // namespace moraine
