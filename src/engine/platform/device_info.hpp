#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What is known of the graphics device. A value that the renderer cannot tell keeps its default.
struct GraphicsInfo {
    std::string Name;
    std::string Type;  // the interface in use, such as "opengl"
    std::string Vendor;
    std::string Version;
    std::int64_t MaxTextureSize = 0;
    int RenderTargetCount = 0;
    std::string NpotSupport = "None";  // None, Restricted or Full
};

// The device's hardware and system, as of the moment of asking.
struct DeviceInfo {
    std::string Model;
    std::string Name;
    std::string Type = "Unknown";  // Unknown, Handheld, Console or Desktop
    std::string OperatingSystem;
    std::string OperatingSystemFamily = "Other";  // Other, MacOSX, Windows or Linux
    int SystemMemoryMegabytes = 0;
    float BatteryLevel = -1;                // 0 to 1, or -1 when unknown
    std::string BatteryStatus = "Unknown";  // Unknown, Charging, Discharging, NotCharging or Full
    int ResolutionWidth = 0;
    int ResolutionHeight = 0;
    std::string ProcessorType;
    int ProcessorCount = 0;
    int ProcessorMegahertz = 0;
    bool SupportsAudio = false;
    GraphicsInfo Graphics;
};

}  // namespace engine
