#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {
class Node;
}

// What a player can see and press. Places are window pixels from the top left. A path starts at the window or
// panel, if there is one; of equal paths the second ends in "#2", and so on.
namespace moraine {

struct SeenButton {
    std::string Path;
    engine::Vec2 Position{0};  // where a press reaches it
    bool TakesText = false;    // a text input
};

struct SeenText {
    std::string Path;
    std::string Text;
    engine::Rect Bounds;
    bool Fits = true;
};

// The controls that pass the hit test and the input gate under interactable groups, back to front.
std::vector<SeenButton> ReachableButtons(engine::Node& root);
std::vector<SeenText> VisibleTexts(engine::Node& root);

}  // namespace moraine
