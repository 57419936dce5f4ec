/*
 * Flickers random symbols and texts for a set time, then puts the requested results in place.
 * StartSpin stores the results and Spin reads them only after its loop, which lets a later call
 * redirect a spin under way.
 */
#include "screens/kit/slot_machine.hpp"

#include <algorithm>

#include "engine/assets/sprite.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(SlotMachine, slotImages, text, strings, symbols, spinDuration, spinSpeed);

void SlotMachine::StartSpin(std::vector<std::string> results) {
    _results = std::move(results);
    // Two spins at once would write to the same reels.
    if (!isSpinning) {
        Spin();
    }
}

engine::AssetPtr<engine::Sprite> SlotMachine::GetRandomSymbol() {
    return symbols.empty() ? nullptr : symbols.at(_random.Below(static_cast<int>(symbols.size())));
}

std::string SlotMachine::GetRandomText() {
    return strings.empty() ? std::string() : strings.at(_random.Below(static_cast<int>(strings.size())));
}

engine::Task<> SlotMachine::Spin() {
    isSpinning = true;
    for (const auto& reel : slotImages) {
        reel->Color = engine::Color{1, 1, 1, 1};
    }
    // With 2 s and 0.1 s the reels change about twenty times. spinSpeed is the pause between
    // changes, so a larger value is slower; it has to be above 0 for the loop to end.
    for (float elapsed = 0; elapsed < spinDuration; elapsed += spinSpeed) {
        for (const auto& reel : slotImages) {
            reel->Sprite = GetRandomSymbol();
        }
        text->Value = GetRandomText();
        co_await engine::Delay(spinSpeed);
    }
    // Index 1 is skipped because it belongs to the text. Reels beyond the third keep their last
    // random symbol.
    const std::size_t reelResults[] = {0, 2, 3};
    for (std::size_t reel = 0; reel < slotImages.size() && reel < std::size(reelResults); ++reel) {
        slotImages[reel]->Sprite = SymbolNamed(Result(reelResults[reel]));
    }
    // Only a text from the list is shown; otherwise the line is blank.
    const auto shown = std::ranges::find(strings, Result(1));
    text->Value = shown == strings.end() ? std::string() : *shown;
    isSpinning = false;
}

// Empty entries are passed over, and an unknown name gives null.
engine::AssetPtr<engine::Sprite> SlotMachine::SymbolNamed(const std::string& name) const {
    const auto found =
        std::ranges::find_if(symbols, [&](const auto& symbol) { return symbol && symbol->Name == name; });
    return found == symbols.end() ? nullptr : *found;
}

std::string SlotMachine::Result(std::size_t index) const {
    return index < _results.size() ? _results[index] : std::string();
}

}  // namespace moraine
