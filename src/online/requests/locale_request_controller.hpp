#pragma once

#include "online/requests/base_request_controller.hpp"

namespace moraine {

// The game server's translations. Nothing is sent while offline. Language codes go into the body unescaped,
// so callers pass only those of the language list.
class LocaleRequestController final : public BaseRequestController {
public:
    LocaleRequestController(RequestController& requestController, ILogger<LocaleRequestController>& logger,
                            const Settings& settings);

    RequestParams GetPostParams() const;
    // The bytes of a language file.
    engine::Task<std::optional<std::string>> GetLocaleAsync(std::string languageCode);
    // Blocks until the reply has come.
    std::optional<std::string> GetLocale(const std::string& languageCode);
    // Only a release build asks. `lastUpdate` is server time in seconds.
    engine::Task<bool> HasUpdate(std::string languageCode, std::int64_t lastUpdate);

private:
    RequestParams ParamsFor(const std::string& languageCode) const;

    ILogger<LocaleRequestController>& _logger;
};

}  // namespace moraine
