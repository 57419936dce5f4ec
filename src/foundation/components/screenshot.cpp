/*
 * Captures the screen on the frame in which F12 goes down.
 */
#include "foundation/components/screenshot.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(Screenshot, screenshotFileName);

void Screenshot::Construct(engine::Platform& platform) {
    // Must run before the first capture; until then the folder is empty and the path would be
    // relative.
    _folder = platform.DataPath();
}

void Screenshot::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::KeyCode::F12)) {
        return;
    }
    // The name is fixed, so each press uses the same path.
    const std::string path = _folder / screenshotFileName;
    engine::Screen::Current().Capture(path);
    engine::Log::Info("Скриншот сохранён: " + path);
}

}  // namespace moraine
