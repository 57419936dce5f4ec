#pragma once

#include <string>

namespace engine {

// A window with the text and an OK button, for what a player must see even when no terminal shows the error
// stream. Waits until it is closed; false, at once, when there is no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
