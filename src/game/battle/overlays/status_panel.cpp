/*
 * Queues short status texts and shows them one at a time on a fixed set of rows. `Construct` fills
 * the table of translated labels, which has to happen before the first text is shown. `ShowText`
 * only adds to the queue; `Update` takes one entry off when the delay has run out and hands it to
 * `Display`. That picks an idle row, builds the text from label and number, and dismisses the
 * other rows.
 */
#include "game/battle/overlays/status_panel.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/overlays/status_item.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

ENGINE_REGISTER(StatusPanel, _statusItems, _statusColor, _statusLocaleKey);

namespace {

bool IsStatChange(ViewStatusType type) {
    return type == ViewStatusType::MaxHealth || type == ViewStatusType::Defense ||
           type == ViewStatusType::Attack;
}

// A level-up gets an arrow but no plus, while experience and gold get a plus but no arrow.
bool NeedsArrow(ViewStatusType type) {
    return IsStatChange(type) || type == ViewStatusType::LevelUp;
}

bool NeedsPlus(ViewStatusType type) {
    return IsStatChange(type) || type == ViewStatusType::Exp || type == ViewStatusType::Gold;
}

std::string ValueText(ViewStatusType type, float value) {
    // Zero means there is no number to show: the label then stands alone, and in a heal text the
    // placeholder is replaced by nothing.
    if (value == 0) {
        return {};
    }
    const std::string prefix = !NeedsPlus(type) ? "" : value > 0 ? " + " : " ";
    return prefix + engine::FloatText(value);
}

std::string StatusText(std::string text, ViewStatusType type, float value) {
    const std::string valueText = ValueText(type, value);
    if (type != ViewStatusType::Heal) {
        return valueText.empty() ? text : text + " " + valueText;
    }
    constexpr std::string_view placeholder = "{0}";
    // Replaces every placeholder, wherever the translation puts it. The search goes on from the
    // spot just filled, so it ends only because the number's text never contains "{0}" itself.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), valueText);
    }
    return text;
}

}  // namespace

void StatusPanel::Construct(LocaleController& localeController) {
    for (const auto& [type, term] : _statusLocaleKey) {
        _statusLocale.Set(type, localeController.GetTranslation(term));
    }
}

void StatusPanel::ShowText(ViewStatusType type, float value) {
    _taskQueue.push_back({type, value});
}

// The timer runs on while the queue is empty, so that a text never lands on the one before it.
void StatusPanel::Update() {
    // Stopping at zero saves up no credit: after a long quiet spell, two texts queued together
    // still appear a second apart.
    _delayTimer = std::max(_delayTimer - engine::Time::Delta(), 0.0f);
    if (_delayTimer > 0 || _taskQueue.empty()) {
        return;
    }
    // A copy, because `pop_front` destroys the queued element.
    const Entry entry = _taskQueue.front();
    _taskQueue.pop_front();
    _delayTimer = DelayBetweenTexts;
    Display(entry);
}

void StatusPanel::Display(Entry entry) {
    // With every row busy the text is dropped, not queued again, and its delay has already been
    // started.
    const auto row = std::ranges::find_if(_statusItems, [](const auto& item) { return !item->IsActive; });
    if (row == _statusItems.end()) {
        return engine::Log::Warning("No free StatusItem available!");
    }
    // Any negative value takes the colour of `Crit`, whatever its type; the label still follows
    // the type.
    const auto [type, value] = entry;
    (*row)->Init(StatusText(_statusLocale[type], type, value),
                 _statusColor[value < 0 ? ViewStatusType::Crit : type], NeedsArrow(type), value);
    (*row)->PlayAppearAnimation();
    for (const auto& older : _statusItems) {
        if (older != *row) {
            older->Dismiss();  // so that the stack stays low, clear of what is above the fight
        }
    }
}

}  // namespace moraine
