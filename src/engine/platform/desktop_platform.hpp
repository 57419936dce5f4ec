#pragma once

#include "engine/platform/data_folder.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/stand_ins.hpp"

namespace engine {

// The platform of a Linux desktop. Without a display it leaves the clipboard and the browser alone.
class DesktopPlatform : public Platform {
public:
    // Holds the data folder for its lifetime; throws as DataFolder does.
    explicit DesktopPlatform(const std::filesystem::path& dataPath = DataFolder::DefaultPath());

    Preferences& Prefs() override { return _preferences; }
    std::filesystem::path DataPath() const override { return _folder.Path(); }
    std::filesystem::path FilesPath() const override { return _folder.FilesPath(); }
    std::int64_t FreeDiskBytes() const override;

    std::string DeviceId() override;
    DeviceInfo Device() const override;
    std::string SystemLanguage() const override;
    std::chrono::seconds UtcOffset() const override;
    std::chrono::seconds StandardUtcOffset() const override;
    bool IsNetworkReachable() const override;

    void KeepScreenAwake(bool awake) override;
    void CopyToClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;

    JavaBridge& Java() override { return _java; }
    SocialSdk& Social() override { return _social; }

    // Filled in by whoever creates the renderer.
    GraphicsInfo Graphics;

private:
    DataFolder _folder;
    Preferences _preferences;
    StandInJavaBridge _java{*this};
    StandInSocialSdk _social;
};

}  // namespace engine
