#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class JavaBridge;
class Preferences;
class SocialSdk;
struct DeviceInfo;

// Everything that the game asks of the device it runs on. A port implements this and nothing else.
// Main thread only, except where noted.
class Platform {
public:
    virtual ~Platform() = default;

    // Any thread.
    virtual Preferences& Prefs() = 0;
    // The application's own folder, which holds the preferences and the event database. Any thread.
    virtual std::filesystem::path DataPath() const = 0;
    // The private and persistent files: the save, updates and downloaded languages. Any thread.
    virtual std::filesystem::path FilesPath() const = 0;
    virtual std::int64_t FreeDiskBytes() const = 0;

    // Any thread.
    virtual std::string PackageId() const { return "moraine"; }
    // The same text on every run of one installation. Needs a running game.
    virtual std::string DeviceId() = 0;
    virtual DeviceInfo Device() const = 0;
    // The language's English name, such as "Japanese"; "Unknown" when there is none.
    virtual std::string SystemLanguage() const = 0;
    // Local time minus UTC, as the wall clock shows it now. Any thread.
    virtual std::chrono::seconds UtcOffset() const = 0;
    // The same without daylight saving.
    virtual std::chrono::seconds StandardUtcOffset() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Shows an http or https address in the system's browser. False for any other, and when it fails.
    virtual bool OpenUrl(const std::string& url) = 0;

    // Android's services, the vibrator and the attribution plugin among them.
    virtual JavaBridge& Java() = 0;
    virtual SocialSdk& Social() = 0;
};

}  // namespace engine
