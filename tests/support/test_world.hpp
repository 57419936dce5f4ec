#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/worker.hpp"
#include "engine/scene/world.hpp"

namespace moraine::test {

// A world without a screen, stepped by hand in frames of 1/60 s, that keeps its error lines.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1) : World(Clock, seed) {}

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::WaitForWorkers();
            World.Step(1.0 / 60);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    std::vector<std::string> Errors;

private:
    engine::LogHook _hook{[this](const engine::LogLine& line) {
        if (line.Level >= engine::LogLevel::Error) {
            Errors.push_back(line.Text);
        }
    }};

public:
    engine::FrameClock Clock;
    engine::World World;
};

}  // namespace moraine::test
