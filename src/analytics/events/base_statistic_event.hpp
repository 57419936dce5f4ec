#pragma once

#include <string>

namespace moraine {

// One record for the statistics server.
class BaseStatisticEvent {
public:
    virtual ~BaseStatisticEvent() = default;

    // The event type as the server knows it, which also names the endpoint.
    virtual const char* ServerName() const = 0;
    // The fields as a form: the class's own first, then its parent's.
    virtual std::string GetPostData() const = 0;
    // The class's simple name.
    std::string GetEventType() const;
};

}  // namespace moraine
