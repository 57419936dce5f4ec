#pragma once

#include <stdexcept>

namespace engine {

// A failure whose message already tells the player why the game stops and what to do about it, so that it is
// shown as it stands rather than inside a general one.
class PlayerMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
