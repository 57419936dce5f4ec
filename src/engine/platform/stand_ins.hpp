#pragma once

#include "engine/platform/java_bridge.hpp"
#include "engine/platform/social_sdk.hpp"

namespace engine {

class Platform;

// Answers the Java calls that the game makes where there is no Android: folders and free space come from
// the platform, the memory plugin has no instance, and the attribution plugin accepts every call, sends
// nothing and never calls back.
class StandInJavaBridge : public JavaBridge {
public:
    explicit StandInJavaBridge(const Platform& platform) : _platform(platform) {}

    JavaRef CurrentActivity() override;
    JavaRef Class(const std::string& className) override;
    JavaRef New(const std::string& className, const JavaArguments& arguments = {}) override;

    bool HasVibrator = false;

protected:
    // Every object of the bridge is made here.
    virtual JavaRef MakeObject(std::string typeName, JavaProxy::Methods methods);

private:
    JavaRef MakeFile(const std::string& path);
    JavaRef MakeVibrator();

    const Platform& _platform;
};

// Initialises at once and sends nothing.
class StandInSocialSdk : public SocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onComplete) override;
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const Parameters&) override {}

private:
    bool _initialized = false;
};

}  // namespace engine
