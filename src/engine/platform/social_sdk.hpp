/*
 * Declares the calls through which the game starts the social network's SDK and reports activity
 * to it, purely virtual so that callers depend on no particular implementation.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The social network's SDK.
class SocialSdk {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Parameters& parameters) = 0;
};

}  // namespace engine
