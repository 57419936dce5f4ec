#pragma once

#include <string>
#include <vector>

#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/stand_ins.hpp"
#include "tests/support/temporary_folder.hpp"

namespace moraine::test {

// The stand-in bridge, remembering every call made on its objects.
class RecordingJavaBridge : public engine::StandInJavaBridge {
public:
    struct Call {
        std::string Type;  // such as "android.os.Vibrator"
        std::string Method;
        engine::JavaArguments Arguments;
    };

    using StandInJavaBridge::StandInJavaBridge;

    std::vector<Call> CallsOf(const std::string& method) const;

    std::vector<Call> Calls;

protected:
    engine::JavaRef MakeObject(std::string typeName, engine::JavaProxy::Methods methods) override;
};

// A social SDK that initialises when the test sets Initialized and runs InitCallback.
class RecordingSocialSdk : public engine::SocialSdk {
public:
    struct AppEvent {
        std::string Name;
        std::optional<float> ValueToSum;
        Parameters Values;
    };

    bool IsInitialized() const override { return Initialized; }
    void Init(std::function<void()> onComplete) override { InitCallback = std::move(onComplete); }
    void ActivateApp() override { ++Activations; }
    void LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& values) override {
        Events.push_back({name, value, values});
    }

    bool Initialized = false;
    std::function<void()> InitCallback;
    int Activations = 0;
    std::vector<AppEvent> Events;
};

// A platform whose answers a test sets and whose effects it reads. Its data folder is temporary and its
// preferences are in memory; both last as long as it does, so several games in turn can share them.
class RecordingPlatform : public engine::Platform {
public:
    RecordingPlatform();

    engine::Preferences& Prefs() override { return _preferences; }
    std::filesystem::path DataPath() const override { return _folder.Path(); }
    std::filesystem::path FilesPath() const override { return _folder.Path() / "files"; }
    std::int64_t FreeDiskBytes() const override { return FreeBytes; }

    std::string DeviceId() override { return Id; }
    engine::DeviceInfo Device() const override { return Info; }
    std::string SystemLanguage() const override { return Language; }
    std::chrono::seconds UtcOffset() const override { return Zone + DaylightSaving; }
    std::chrono::seconds StandardUtcOffset() const override { return Zone; }
    bool IsNetworkReachable() const override { return NetworkReachable; }

    void KeepScreenAwake(bool awake) override { ScreenAwake = awake; }
    void CopyToClipboard(const std::string& text) override { Copied.push_back(text); }
    bool OpenUrl(const std::string& url) override;

    RecordingJavaBridge& Java() override { return _java; }
    RecordingSocialSdk& Social() override { return _social; }

    std::int64_t FreeBytes = std::int64_t{8} << 30;
    std::string Id = "0badc0de-0000-4000-8000-000000000001";
    engine::DeviceInfo Info;
    std::string Language = "English";
    std::chrono::seconds Zone{};
    std::chrono::seconds DaylightSaving{};
    bool NetworkReachable = true;

    bool ScreenAwake = false;
    std::vector<std::string> Copied;
    std::vector<std::string> OpenedUrls;

private:
    TemporaryFolder _folder;
    engine::Preferences _preferences;
    RecordingJavaBridge _java{*this};
    RecordingSocialSdk _social;
};

}  // namespace moraine::test
