#pragma once

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "engine/data/json.hpp"
#include "engine/data/ordered_map.hpp"

namespace moraine {

enum class RequestModuleType {
    None,
    Time,
    Levelcap,
    Events,
    Clans,
    Locale,
    BattlePass,
    Segmentation,
    Sync,
    Profile
};
enum class RequestType { EngineWebRequest = 1, HttpClient, PlatformWebRequest };

// Texts, integers, booleans or null, sent in the order in which they were added.
using RequestParams = engine::OrderedMap<std::string, engine::Json>;

// The description of one request, filled in as it goes.
struct RequestStataObject {
    RequestModuleType ModuleType = RequestModuleType::None;
    moraine::RequestType RequestType = moraine::RequestType::HttpClient;
    int StatusCode = 0;  // of a form post only
    int Version = 0;
    int TimeoutTime = 0;      // the seconds component of the client's time-out
    float StartSendTime = 0;  // milliseconds on the request controller's stopwatch
    std::string URL;          // the host
    std::string URI;
    std::string Body;
};
// May be null.
using RequestStata = std::shared_ptr<RequestStataObject>;

// The envelope of the game server's typed replies.
template <class T>
struct ResponseBody {
    int status = 0;
    T data{};

    BOOST_DESCRIBE_CLASS(ResponseBody, (), (status, data), (), ())
};

}  // namespace moraine
