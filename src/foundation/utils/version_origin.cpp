/*
 * Keeps one version text per game and derives numbers from it on demand: one combined integer and
 * three separate parts. Both are worked out at the first request and cached beside the text, under
 * one lock, until a new text is set. The two ways treat malformed text differently: "1.2" gives
 * the integer 1002, but three parts of 0.
 */
#include "foundation/utils/version_origin.hpp"

#include <array>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/number_text.hpp"
#include "foundation/utils/string_extensions.hpp"

namespace moraine {
namespace {

constexpr std::size_t PartCount = 3;
constexpr std::string_view BadFormMessage = "check application version in project settings";

struct VersionState {
    // Recursive, and each number is stored before its error is logged: an error report asks for the version.
    std::recursive_mutex Mutex;
    std::string Text = "0.0.0";
    std::optional<int> Integer;
    std::optional<std::array<int, PartCount>> Parts;
};

int VersionPart(std::size_t index) {
    auto& state = engine::PerGame<VersionState>();
    const std::scoped_lock lock(state.Mutex);
    if (!state.Parts) {
        // This stores three zeros, which stay when the text has the wrong number of parts, so the
        // error is logged once for each text set.
        state.Parts.emplace();
        const std::vector<std::string> parts = StringExtensions::Split(state.Text, '.');
        if (parts.size() == PartCount) {
            std::ranges::transform(parts, state.Parts->begin(), [](const std::string& part) {
                // A part that is negative or no number becomes 0 without a log line: "1.x.3" gives
                // 1, 0 and 3.
                return std::max(engine::ParseInt(part).value_or(0), 0);
            });
        } else {
            engine::Log::Error(BadFormMessage);
        }
    }
    return state.Parts->at(index);
}

}  // namespace

void VersionOrigin::SetStringVersion(std::string version) {
    auto& state = engine::PerGame<VersionState>();
    const std::scoped_lock lock(state.Mutex);
    state.Text = std::move(version);
    // Both caches belong to the old text; dropping them makes the next request derive its number
    // from the new one.
    state.Integer.reset();
    state.Parts.reset();
}

std::string VersionOrigin::GetStringAppVersion() {
    auto& state = engine::PerGame<VersionState>();
    const std::scoped_lock lock(state.Mutex);
    return state.Text;
}

int VersionOrigin::GetIntAppVersion(std::string_view customVersion) {
    if (!customVersion.empty()) {
        return ConvertStringVersionToInt(customVersion);
    }
    auto& state = engine::PerGame<VersionState>();
    const std::scoped_lock lock(state.Mutex);
    if (!state.Integer) {
        // A nested request during the conversion finds this 0 and returns, instead of converting
        // and logging again without end.
        state.Integer = 0;
        state.Integer = ConvertStringVersionToInt(state.Text);
    }
    return *state.Integer;
}

int VersionOrigin::ConvertStringVersionToInt(std::string_view version) {
    const std::vector<std::string> parts = StringExtensions::Split(version, '.');
    if (parts.size() != PartCount) {
        // A wrong number of parts is only noted, and the conversion goes on with the parts there
        // are.
        engine::Log::Info(BadFormMessage);
    }

    std::string digits;
    for (const std::string& part : parts) {
        if (!part.empty()) {
            // Padding keeps versions in numeric order while no part exceeds 999: 1.10.0 gives
            // 1010000, above 1009009 for 1.9.9. An empty part adds no digits.
            digits += fmt::format("{:0>3}", part);
        }
    }
    const std::optional<int> number = engine::ParseInt(digits);
    if (!number) {
        engine::Log::Error("convert app version failed");
    }
    return number.value_or(0);
}

int VersionOrigin::GetReleaseVersion() {
    return VersionPart(0);
}

int VersionOrigin::GetPlayTestVersion() {
    return VersionPart(1);
}

int VersionOrigin::GetDevVersion() {
    return VersionPart(2);
}

}  // namespace moraine
