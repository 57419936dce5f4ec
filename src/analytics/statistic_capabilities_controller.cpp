/*
 * Describes the device in one analytics event: hardware, screen, graphics, battery and operating
 * system. SendCapabilities creates the event, has it filled from the platform's device information
 * and gives it away to the statistic controller. Nothing here remembers that an event was sent, so
 * a second call sends a second one.
 */
#include "analytics/statistic_capabilities_controller.hpp"

#include <algorithm>

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/data/number_text.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"

namespace moraine {

StatisticCapabilitiesController::StatisticCapabilitiesController(
    moraine::StatisticDataAccess& statisticDataAccess, IStatisticController& statisticController,
    moraine::StatisticEventsPool& statisticEventsPool, engine::Platform& platform)
    : FirstStageStatisticController(statisticDataAccess, statisticController, statisticEventsPool),
      _platform(platform) {}

void StatisticCapabilitiesController::SendCapabilities() {
    auto event = NewEvent<StatisticEventCapabilities>(IncrementEvent());
    CapabilitiesPopulate(*event);
    StatisticController.SendEvent(std::move(event));
}

float StatisticCapabilitiesController::GetValidFloatValue(std::string value) {
    // All three separators become a point before parsing: "0,85" and "0/85" are both read as 0.85.
    std::ranges::replace_if(value, [](char c) { return c == ',' || c == '/'; }, '.');
    if (const auto number = engine::ParseDouble(value)) {
        return static_cast<float>(*number);
    }
    // The text is logged with commas for its points, whatever it held at first: "n/a" appears as
    // "n,a". The result 0 cannot be told from a real zero.
    std::ranges::replace(value, '.', ',');
    engine::Log::Info("Can't parse float! Value = " + value);
    return 0;
}

// What the platform cannot tell, most of the graphics features among it, stays 0.
void StatisticCapabilitiesController::CapabilitiesPopulate(StatisticEventCapabilities& event) {
    // The device is asked once, so the fields taken from it belong to the same reading.
    const engine::DeviceInfo device = _platform.Device();
    event.device_model = device.Model;
    event.device_type = device.Type;
    event.operating_system = device.OperatingSystem;
    event.system_memory_size = device.SystemMemoryMegabytes;
    // The level goes through text and back, so a value that does not parse ends up as 0 instead of
    // stopping the event.
    event.battery_level = GetValidFloatValue(engine::FloatText(device.BatteryLevel));
    event.battery_status = device.BatteryStatus;
    event.resolution_width = device.ResolutionWidth;
    event.resolution_height = device.ResolutionHeight;
    // A fixed text, not something the platform was asked for.
    event.copy_texture_support = "None";
    event.device_name = device.Name;
    // Sent as the platform gives it, while StatisticDataAccess strips the hyphens from its copy of
    // this id.
    event.device_unique_identifier = _platform.DeviceId();
    event.graphics_device_name = device.Graphics.Name;
    event.graphics_device_type = device.Graphics.Type;
    event.graphics_device_vendor = device.Graphics.Vendor;
    event.graphics_device_version = device.Graphics.Version;
    event.max_texture_size = device.Graphics.MaxTextureSize;
    event.npot_support = device.Graphics.NpotSupport;
    event.operating_system_family = device.OperatingSystemFamily;
    event.processor_count = device.ProcessorCount;
    event.processor_frequency = device.ProcessorMegahertz;
    event.processor_type = device.ProcessorType;
    event.supported_render_target_count = device.Graphics.RenderTargetCount;
    event.supports_audio = device.SupportsAudio ? 1 : 0;
}

}  // namespace moraine
