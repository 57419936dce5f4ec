#pragma once

#include "online/requests/request_controller.hpp"

namespace moraine {

// A module of the game server: its address and version, and a queue that sends its requests one at a time.
class BaseRequestController : public engine::Scope {
public:
    RequestStata GetStataObject() const;

protected:
    BaseRequestController(RequestController& requestController, const Settings& settings,
                          RequestModuleType moduleType, int serverVersion, std::string serverUrl);

    const std::string SERVER_URL;
    const int SERVER_VERSION;
    const RequestModuleType ModuleType;
    RequestController& _requestController;
    UniHttpClient _client;
    TaskQueue _taskQueue;
};

}  // namespace moraine
