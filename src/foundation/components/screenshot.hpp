#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Platform;
}

namespace moraine {

// Saves a picture of the screen into the data folder when F12 is pressed.
class Screenshot : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(engine::Platform& platform);

    std::string screenshotFileName = "Screenshot.png";

private:
    void Update() override;

    std::filesystem::path _folder;
};

}  // namespace moraine
