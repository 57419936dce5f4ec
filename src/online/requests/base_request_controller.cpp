/*
 * Sets up what the game server's modules share, namely address, version and HTTP client, and makes
 * the record that goes along with a request.
 */
#include "online/requests/base_request_controller.hpp"

#include "foundation/settings.hpp"

namespace moraine {

BaseRequestController::BaseRequestController(RequestController& requestController, const Settings& settings,
                                             RequestModuleType moduleType, int serverVersion,
                                             std::string serverUrl)
    : SERVER_URL(std::move(serverUrl)),
      SERVER_VERSION(serverVersion),
      ModuleType(moduleType),
      _requestController(requestController),
      _client(settings.CaFile) {}

RequestStata BaseRequestController::GetStataObject() const {
    auto stata = std::make_shared<RequestStataObject>();
    stata->Version = SERVER_VERSION;
    stata->ModuleType = ModuleType;
    // Whole minutes drop out of this figure: a count of 100000 is 100 seconds and is noted as 40.
    stata->TimeoutTime = static_cast<int>(_client.GetTimeout().count() / 1000 % 60);
    stata->URL = engine::HostOf(SERVER_URL);
    return stata;
}

}  // namespace moraine
