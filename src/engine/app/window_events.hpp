#pragma once

namespace engine {

class Display;
class World;

// Hands all that has happened to the window to the screen, the input and the world.
void PumpWindowEvents(const Display& display, World& world);

}  // namespace engine
