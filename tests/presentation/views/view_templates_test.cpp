/*
 * Checks where canvas groups sit in the view templates: each view found in the catalogue must have
 * one on its root, while the containers around the views and the Loader template must have none.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/ui/canvas_group.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {
namespace {

// A button locks the outermost canvas group above it: one above the views would lock them all at once.
TEST(ViewTemplates, EveryViewHasTheOutermostCanvasGroupAtItsRoot) {
    ScreenRig rig;
    std::vector<std::string> views{"AcceptPolicy", "LoaderWindowBase"};
    for (const Window window : engine::EnumValues<Window>()) {
        views.push_back(engine::EnumName(window));
    }
    for (const UiPanel panel : engine::EnumValues<UiPanel>()) {
        views.push_back(engine::EnumName(panel));
    }
    // Enum names without a template in the catalogue drop out here, so only names that have one
    // reach the root check.
    std::erase_if(views, [](const std::string& name) {
        return !engine::Catalogue::Current().Contains(engine::AssetKind::Template, name);
    });
    // Without this floor, a filter that emptied the list would let the loop below pass without
    // checking anything.
    EXPECT_GT(views.size(), 30u);
    for (const std::string& name : views) {
        EXPECT_TRUE(rig.Template(name).Has<engine::CanvasGroup>()) << name;
    }

    for (const char* container : {"UiCanvas", "SafeArea", "DefaultObjects", "TopObjects", "LoaderCanvas"}) {
        EXPECT_EQ(rig.Find(container).GetComponent<engine::CanvasGroup>(), nullptr) << container;
    }
    EXPECT_FALSE(rig.Template("Loader").Has<engine::CanvasGroup>());
}

}  // namespace
}  // namespace moraine::test
