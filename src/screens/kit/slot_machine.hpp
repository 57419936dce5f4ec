#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace moraine {

// Three reels and a line of text that flicker through random symbols and stop on the given results.
class SlotMachine : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // Symbol, text, symbol, symbol. A call during a spin changes where it stops.
    void StartSpin(std::vector<std::string> results);
    engine::AssetPtr<engine::Sprite> GetRandomSymbol();
    std::string GetRandomText();
    bool IsSpinning() const { return isSpinning; }

private:
    engine::Task<> Spin();
    engine::AssetPtr<engine::Sprite> SymbolNamed(const std::string& name) const;
    std::string Result(std::size_t index) const;

    std::vector<engine::Ref<engine::Image>> slotImages;
    engine::Ref<engine::Text> text;
    std::vector<std::string> strings;
    std::vector<engine::AssetPtr<engine::Sprite>> symbols;
    float spinDuration = 2;
    float spinSpeed = 0.1f;
    bool isSpinning = false;
    std::vector<std::string> _results;
    engine::Random _random = engine::Random::Fork();
};

}  // namespace moraine
