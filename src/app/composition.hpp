#pragma once

namespace engine {
class Container;
}

namespace moraine {

// The composition root: binds every service of the game. `Settings` and the application's services are
// already bound, and `Game` starts the container afterwards.
void InstallGame(engine::Container& container);

}  // namespace moraine
