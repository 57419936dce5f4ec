/*
 * Sets up a bare application with one UI canvas and puts templates on it, looked up by name in the
 * content.
 */
#include "tests/support/test_stage.hpp"

#include "engine/assets/catalogue.hpp"
#include "engine/input/input_module.hpp"
#include "engine/ui/canvas.hpp"

namespace moraine::test {

TestStage::TestStage(glm::ivec2 size)
    : App({.Size = size, .DataFolder = _data.Path(), .Seed = 1}), Canvas(engine::Node::Create("Canvas")) {
    Canvas.Layer = engine::Layer::UI;
    Canvas.AddComponent<engine::Canvas>();
    Canvas.AddComponent<engine::InputModule>();
}

engine::Node& TestStage::Show(const std::string& templateName) {
    engine::Node& node =
        engine::Prefab(engine::Require<engine::TemplateAsset>(templateName)).Instantiate(&Canvas);
    Driver.Frames();
    return node;
}

// Registers the JSON as the template "Test", then takes the same path as a named template,
// including the frame stepped after it.
engine::Node& TestStage::ShowJson(const std::string& json) {
    engine::Catalogue::Current().Add(engine::AssetKind::Template, "core", "Test", json);
    return Show("Test");
}

}  // namespace moraine::test
