/*
 * Sorts buttons by the text of their paths alone. `BelongsTo` compares the front of a path and
 * `NameHas` searches its last name; the other tests combine these two with fixed lists or with
 * what is open now. Panels and windows are matched through their enum names, so those names must
 * equal the ones that begin the paths.
 */
#include "tools/bot/screen_reading.hpp"

#include <algorithm>
#include <cctype>
#include <span>

#include <fmt/core.h>

#include "engine/data/enum_names.hpp"

namespace moraine {

namespace {

// Matched anywhere in the last name, so "BackButton" and "Feedback" both count.
constexpr std::string_view WaysOut[] = {"close", "back", "exit", "cancel"};

// `IsOnPopup` rules these out first. A new panel that stays on screen must be added here, or its
// buttons pass for a popup's.
constexpr UiPanel Furniture[] = {
    UiPanel::DicePanel,           UiPanel::CoreStatsPanel,     UiPanel::CoreProgressBar,
    UiPanel::CoreTutorHelper,     UiPanel::SpeedButton,        UiPanel::PauseButton,
    UiPanel::KarstSettingsButton, UiPanel::CoreSettingsButton, UiPanel::MetaBackground,
    UiPanel::MetaChestsPanel,     UiPanel::MetaProfilePanel,   UiPanel::MetaBottomPanel,
    UiPanel::MetaPowerPanel,      UiPanel::MetaSettingsButton, UiPanel::MetaLocationNamePanel,
    UiPanel::PlayButton,          UiPanel::MetaMoraine,        UiPanel::MetaValuePanel,
    UiPanel::SettingsButton};

// Each of these is in `Furniture` too, so a control is never taken for a popup's button.
constexpr UiPanel Controls[] = {UiPanel::SpeedButton,         UiPanel::PauseButton,
                                UiPanel::KarstSettingsButton, UiPanel::CoreSettingsButton,
                                UiPanel::MetaSettingsButton,  UiPanel::SettingsButton};

bool IsWithinAny(const SeenButton& button, std::span<const UiPanel> panels) {
    return std::ranges::any_of(panels,
                               [&](UiPanel panel) { return BelongsTo(button, engine::EnumName(panel)); });
}

// An empty result means not found, so an empty word is never contained. The casts are needed
// because `std::tolower` is undefined for negative values, which bytes outside ASCII can be.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    return !std::ranges::search(text, word, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }).empty();
}

}  // namespace

// The view must end where a name ends: "PlayButton" matches "PlayButton", "PlayButton/Icon" and
// "PlayButton#2", but not "PlayButtonGlow". Comparing the sizes first keeps the index within the
// path.
bool BelongsTo(const SeenButton& button, std::string_view view) {
    const std::string_view path = button.Path;
    return path.starts_with(view) &&
           (path.size() == view.size() || path[view.size()] == '/' || path[view.size()] == '#');
}

// From "Shop/CloseButton#2" only "CloseButton" is searched, so words in the names of parents don't
// count.
bool NameHas(const SeenButton& button, std::string_view word) {
    std::string_view name = button.Path;
    name = name.substr(name.rfind('/') == name.npos ? 0 : name.rfind('/') + 1);
    return ContainsIgnoringCase(name.substr(0, name.find('#')), word);
}

bool IsWayOut(const SeenButton& button) {
    return std::ranges::any_of(WaysOut, [&](std::string_view word) { return NameHas(button, word); });
}

bool IsFurniture(const SeenButton& button) {
    return IsWithinAny(button, Furniture);
}

bool IsControl(const SeenButton& button) {
    return IsWithinAny(button, Controls);
}

bool IsOnPopup(const SeenButton& button, const std::vector<UiPanel>& panels) {
    return !IsFurniture(button) && std::ranges::any_of(panels, [&](UiPanel panel) {
        return BelongsTo(button, engine::EnumName(panel));
    });
}

bool IsOnWindow(const SeenButton& button, const std::vector<Window>& windows) {
    return std::ranges::any_of(windows,
                               [&](Window window) { return BelongsTo(button, engine::EnumName(window)); });
}

// The pointer leads into the caller's vector: keep that vector alive and unchanged while using it,
// and don't pass a temporary.
const SeenButton* FindWithin(const std::vector<SeenButton>& buttons, std::string_view view) {
    const auto found =
        std::ranges::find_if(buttons, [view](const SeenButton& button) { return BelongsTo(button, view); });
    return found == buttons.end() ? nullptr : &*found;
}

// Each part brings its own separator, so empty lists leave no trace in the line.
std::string DescribeScreen(const GameStatus& status, const std::vector<SeenButton>& buttons) {
    std::string text =
        fmt::format("scene {}{}", engine::EnumName(status.Scene), status.Loading ? " loading" : "");
    text += status.Tutorial ? ", tutorial" : "";
    for (const Window window : status.Windows) {
        text += ", window " + engine::EnumName(window);
    }
    for (const UiPanel panel : status.Panels) {
        text += ", panel " + engine::EnumName(panel);
    }
    for (const SeenButton& button : buttons) {
        text += ", button " + button.Path;
    }
    return text;
}

}  // namespace moraine
