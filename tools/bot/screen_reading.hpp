#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/views/view_ids.hpp"
#include "tools/driver/driver.hpp"

// How the bot and the monkey tell buttons apart by the names of their views.
namespace moraine {

// The path is the view's, or lies within it.
bool BelongsTo(const SeenButton& button, std::string_view view);
// The last name of the path holds the word, in any case.
bool NameHas(const SeenButton& button, std::string_view word);
// Closes or leaves what it is on rather than going on with it.
bool IsWayOut(const SeenButton& button);
// One of the controls that stay on screen through a whole level or visit home: speed, pause, settings,
// exit, tabs. A button of any other panel belongs to a popup.
bool IsFurniture(const SeenButton& button);
// Changes how the game runs or sounds, or leaves it: speed, pause, settings, exit.
bool IsControl(const SeenButton& button);
// Within a panel that is not furniture.
bool IsOnPopup(const SeenButton& button, const std::vector<UiPanel>& panels);
// Of an open window.
bool IsOnWindow(const SeenButton& button, const std::vector<Window>& windows);

// The first button of the view or within it.
const SeenButton* FindWithin(const std::vector<SeenButton>& buttons, std::string_view view);
// One line on all that the player sees and can use.
std::string DescribeScreen(const GameStatus& status, const std::vector<SeenButton>& buttons);

}  // namespace moraine
