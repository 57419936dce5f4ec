/*
 * Lists what can be pressed and what can be read in a scene. Both listings build a DisplayList
 * from the root, drop the items that do not qualify, and turn the rest into paths and window
 * places. Each uses a PathMaker of its own, so the numbers of equal paths start afresh with every
 * listing and follow its order.
 */
#include "tools/driver/inspection.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/input/input_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/rects.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/reach.hpp"
#include "engine/ui/text.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

namespace {

using engine::DisplayItem;
using engine::DisplayList;
using engine::Node;
using engine::Vec2;

// Names the nodes of one listing.
class PathMaker {
public:
    // Call it once for each listed node, as every call counts as a use of the path. The root has
    // no parent and is left out.
    std::string PathOf(const Node& node) {
        std::string path;
        std::string fromView;
        for (const Node* step = &node; step->Parent(); step = step->Parent()) {
            path = path.empty() ? step->Name : step->Name + "/" + path;
            if (step->GetComponent<BaseUIController>()) {
                // Overwritten on the way up, so the outermost controller wins: for
                // Canvas/Shop/Row/Buy with a controller on Shop, the path is "Shop/Row/Buy".
                fromView = path;
            }
        }
        const auto entry = _uses.try_emplace(fromView.empty() ? path : fromView, 0).first;
        return ++entry->second == 1 ? entry->first : entry->first + "#" + std::to_string(entry->second);
    }

private:
    std::map<std::string, int> _uses;
};

}  // namespace

std::vector<SeenButton> ReachableButtons(Node& root) {
    if (!engine::InputModule::Current()) {
        return {};
    }
    const DisplayList scene(root, DisplayList::Content::HitAreas);
    std::vector<SeenButton> buttons;
    std::set<const Node*> listed;
    PathMaker paths;
    for (const DisplayItem& area : scene.Items()) {
        const Node* control = engine::InputModule::PressReceiver(area.Owner);
        // Several hit areas can lead to one control, which is listed once.
        if (!control || listed.contains(control) || !engine::IsUsable(*control)) {
            continue;
        }
        if (const auto place = engine::PlaceThatReaches(*control, area, scene)) {
            // Marked only when a place was found, so a control whose first area cannot be reached
            // gets another try with its next area.
            listed.insert(control);
            buttons.push_back(
                {paths.PathOf(*control), *place, control->GetComponent<engine::InputField>() != nullptr});
        }
    }
    return buttons;
}

std::vector<SeenText> VisibleTexts(Node& root) {
    const DisplayList scene(root, DisplayList::Content::Renderers);
    const engine::Camera& camera = engine::Camera::Main();
    std::vector<SeenText> texts;
    PathMaker paths;
    for (const DisplayItem& item : scene.Items()) {
        const auto* text = dynamic_cast<const engine::Text*>(item.Drawn);
        if (!text || text->Value.empty()) {
            continue;
        }
        const engine::Rect bounds = item.Look.ToWorld.Bounds(text->TextBounds());
        // Overlapping is enough: a text that is partly out of view or partly clipped is still
        // listed. The view and the clip are compared with the bounds in world space, and the
        // conversion to window pixels comes after.
        if (Overlap(bounds, camera.View()) && (!item.Look.Clip || Overlap(bounds, *item.Look.Clip))) {
            texts.push_back({paths.PathOf(*item.Owner), std::string(text->Shown()),
                             camera.WorldToWindow().Bounds(bounds), text->Fits()});
        }
    }
    return texts;
}

}  // namespace moraine
