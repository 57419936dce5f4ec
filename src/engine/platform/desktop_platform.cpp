/*
 * Answers the game's questions about a Linux machine from SDL, the C library, /proc/cpuinfo and
 * the environment, mostly afresh at each call. What has to last goes through the preferences,
 * which live in a data folder that stays locked as long as the platform exists. Facts that cannot
 * be found come back as neutral values such as 0, -1 or an empty text, not as errors.
 */
#include "engine/platform/desktop_platform.hpp"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/random.hpp"
#include "engine/net/url.hpp"
#include "engine/platform/system_language.hpp"

namespace engine {
namespace {

constexpr const char* DeviceIdKey = "DeviceId";

// SDL names no driver until its video part is initialized, so this is false before then as well as
// under the two drivers that show nothing.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

std::string ProcessorField(std::string_view name) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // The file repeats its fields for each processor, and the first match is taken. Tabs may
        // stand between name and colon, so the value is found by ": " and not by the name's
        // length.
        if (const auto colon = line.find(": "); line.starts_with(name) && colon != std::string::npos) {
            return line.substr(colon + 2);
        }
    }
    return {};
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

const char* BatteryStatus(SDL_PowerState state) {
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY:
            return "Discharging";
        case SDL_POWERSTATE_CHARGING:
            return "Charging";
        case SDL_POWERSTATE_CHARGED:
            return "Full";
        // Covers a machine without a battery too.
        default:
            return "Unknown";
    }
}

std::tm LocalTimeAt(std::time_t time) {
    std::tm local{};
    // localtime_r, unlike localtime, need not read the time zone settings itself.
    tzset();
    localtime_r(&time, &local);
    return local;
}

}  // namespace

// The folder is declared before the preferences, so it is created and locked before their file is
// read, and unlocked only after their destructor has finished the last write.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataPath)
    : _folder(dataPath), _preferences(_folder.PreferencesPath()) {}

std::int64_t DesktopPlatform::FreeDiskBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(_folder.Path(), error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

std::string DesktopPlatform::DeviceId() {
    // The first call makes the id and stores it; later calls and runs find the stored one.
    if (_preferences.GetString(DeviceIdKey).empty()) {
        _preferences.SetString(DeviceIdKey, NewGuid());
    }
    return _preferences.GetString(DeviceIdKey);
}

DeviceInfo DesktopPlatform::Device() const {
    DeviceInfo info;
    // The machine's own name often holds its owner's.
    info.Model = "PC";
    info.Name = "Desktop";
    info.Type = "Desktop";
    info.OperatingSystem = OperatingSystem();
    info.OperatingSystemFamily = "Linux";
    info.SystemMemoryMegabytes = SDL_GetSystemRAM();

    // SDL leaves -1 when it cannot tell the charge; 57 becomes 0.57.
    int percent = -1;
    info.BatteryStatus = BatteryStatus(SDL_GetPowerInfo(nullptr, &percent));
    info.BatteryLevel = percent < 0 ? -1.0f : static_cast<float>(percent) / 100;

    if (SDL_DisplayMode mode; SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        info.ResolutionWidth = mode.w;
        info.ResolutionHeight = mode.h;
    }
    info.ProcessorType = ProcessorField("model name");
    info.ProcessorCount = SDL_GetCPUCount();
    // atoi stops at the decimal point, so "2400.123" gives 2400, and a missing field gives 0.
    info.ProcessorMegahertz = std::atoi(ProcessorField("cpu MHz").c_str());
    info.SupportsAudio = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    info.Graphics = Graphics;
    return info;
}

std::string DesktopPlatform::SystemLanguage() const {
    // The first variable that is set and not empty decides; the later ones are then not looked at.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            return LanguageNameOfLocale(locale);
        }
    }
    return LanguageNameOfLocale({});
}

std::chrono::seconds DesktopPlatform::UtcOffset() const {
    return std::chrono::seconds(LocalTimeAt(std::time(nullptr)).tm_gmtoff);
}

std::chrono::seconds DesktopPlatform::StandardUtcOffset() const {
    // Daylight saving never lasts the whole year, so some month ahead shows the standard offset.
    constexpr std::time_t Month = 30 * 24 * 3600;
    const std::time_t now = std::time(nullptr);
    for (int months = 0; months < 12; ++months) {
        // A negative tm_isdst means unknown and is accepted as standard time. In Berlin in
        // mid-July the offset is 7200 with daylight saving; the step of 4 months, 120 days on,
        // lands in mid-November and gives 3600.
        if (const std::tm local = LocalTimeAt(now + months * Month); local.tm_isdst <= 0) {
            return std::chrono::seconds(local.tm_gmtoff);
        }
    }
    return UtcOffset();
}

bool DesktopPlatform::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true;  // unknown: let a request find out
    }
    // Loopback counts, since a host may be on it.
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        reachable = reachable || (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return reachable;
}

void DesktopPlatform::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopPlatform::CopyToClipboard(const std::string& text) {
    if (HasDisplay()) {
        SDL_SetClipboardText(text.c_str());
    }
}

bool DesktopPlatform::OpenUrl(const std::string& url) {
    // The scheme is checked before SDL sees the address, as SDL_OpenURL would also take other
    // kinds, such as local files.
    return HasDisplay() && IsWebUrl(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
