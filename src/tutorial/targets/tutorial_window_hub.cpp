/*
 * Lets the tutorial find nodes of a window by name. Elements come from the registered dictionary
 * or from `RegisterTutorialElement`, and `PresetForCapture` hides the objects listed on an
 * element.
 */
#include "tutorial/targets/tutorial_window_hub.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(TutorialWindowElement, _objectsToHide);
ENGINE_REGISTER(TutorialWindowHub, _tutorialObjects);
ENGINE_REGISTER(TutorialPanelElement);

void TutorialWindowElement::PresetForCapture() {
    for (const engine::Ref<engine::Node>& object : _objectsToHide) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void TutorialWindowHub::RegisterTutorialElement(const std::string& elementName, TutorialWindowElement& go) {
    if (!_tutorialObjects.ContainsKey(elementName)) {
        _tutorialObjects.Add(elementName, go);
    }
}

engine::Node* TutorialWindowHub::GetTutorialElement(std::string_view elementName) {
    if (engine::Ref<TutorialWindowElement> element; _tutorialObjects.TryGetValue(elementName, element)) {
        // A known name whose element is gone gives null, even for "self"; the hub's own node is
        // the answer only when no entry has that name.
        return element ? &element->GetNode() : nullptr;
    }
    return elementName == "self" ? &GetNode() : nullptr;
}

}  // namespace moraine
