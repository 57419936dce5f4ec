/*
 * Asks the game server for language files and for word of newer ones. The asynchronous calls check
 * the connection, build their parameters and hand a job to the inherited queue, which runs it when
 * its turn comes; the shared request controller then posts it. Being offline and getting no usable
 * reply look alike to the caller: an empty result, or false from HasUpdate.
 */
#include "online/requests/locale_request_controller.hpp"

#include <fmt/format.h>

#include "foundation/settings.hpp"

namespace moraine {
namespace {

// Goes into both the address, whose path ends in v2, and the version noted in request records, so
// the two stay in step.
constexpr int ApiVersion = 2;
constexpr int TextsVersion = 175;
constexpr const char* GetLocalePath = "/get-locale";
constexpr const char* GetLocaleLog = "[REQUEST] get locale";

}  // namespace

LocaleRequestController::LocaleRequestController(RequestController& requestController,
                                                 ILogger<LocaleRequestController>& logger,
                                                 const Settings& settings)
    : BaseRequestController(
          requestController, settings, RequestModuleType::Locale, ApiVersion,
          engine::JoinUrl(settings.GameHost, fmt::format("/emberglade/locale/api/v{}", ApiVersion))),
      _logger(logger) {}

RequestParams LocaleRequestController::GetPostParams() const {
    RequestParams params;
    if (_requestController.Dev) {
        params.Set("dev", "true");
    }
    params.Set("version", TextsVersion);
    return params;
}

RequestParams LocaleRequestController::ParamsFor(const std::string& languageCode) const {
    RequestParams params = GetPostParams();
    params.Set("locale", languageCode);
    return params;
}

engine::Task<std::optional<std::string>> LocaleRequestController::GetLocaleAsync(std::string languageCode) {
    if (!_requestController.CheckInternet()) {
        co_return std::nullopt;
    }
    // The job may run later, so it holds its own copy of the parameters, and the request record is
    // made only when its turn comes. The connection is not checked again at that point.
    co_return co_await _requestController.StartCustomTask(
        _taskQueue, [this, params = ParamsFor(languageCode)] {
            _logger.Log(GetLocaleLog);
            return _requestController.DoRequestWithBinaryResponseAsync(_client, SERVER_URL + GetLocalePath,
                                                                       params, GetStataObject());
        });
}

// Goes round _taskQueue, so it does not wait for requests queued there.
std::optional<std::string> LocaleRequestController::GetLocale(const std::string& languageCode) {
    if (!_requestController.CheckInternet()) {
        return std::nullopt;
    }
    _logger.Log(GetLocaleLog);
    return _requestController.DoRequestWithBinaryResponse(_client, SERVER_URL + GetLocalePath,
                                                          ParamsFor(languageCode), GetStataObject());
}

engine::Task<bool> LocaleRequestController::HasUpdate(std::string languageCode, std::int64_t lastUpdate) {
    if (!_requestController.CheckInternet() || _requestController.Dev) {
        co_return false;
    }
    RequestParams params = ParamsFor(languageCode);
    params.Set("date", lastUpdate);
    _logger.Log(
        fmt::format("[REQUEST] has update request: {} {} {}", languageCode, lastUpdate, TextsVersion));
    const auto body = co_await _requestController.StartCustomTask(_taskQueue, [this, params] {
        return _requestController.DoRequestWithResponse<std::string>(_client, SERVER_URL + "/has-update",
                                                                     params, GetStataObject());
    });
    // A failed request leaves body empty and so counts as no update; the log shows "no" for it
    // too.
    const bool hasUpdate = body && body->data == "yes";
    _logger.Log(hasUpdate ? "yes" : "no");
    co_return hasUpdate;
}

}  // namespace moraine
