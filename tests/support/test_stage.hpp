#pragma once

#include <string>

#include "engine/app/application.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/driver/driver.hpp"

namespace moraine::test {

// An empty canvas with the built content, a finger and screenshots, but none of the game's services: bind
// what a template needs in `App.Services()`.
class TestStage {
public:
    explicit TestStage(glm::ivec2 size = {540, 1200});

    // Instantiates a template of the content, or one given as JSON, on the canvas, and steps one frame.
    engine::Node& Show(const std::string& templateName);
    engine::Node& ShowJson(const std::string& json);

private:
    TemporaryFolder _data;

public:
    engine::Application App;
    moraine::Driver Driver{App};
    engine::Node& Canvas;
};

}  // namespace moraine::test
