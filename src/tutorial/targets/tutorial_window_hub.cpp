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
    if (!_tutorialObjects.Find(elementName)) {
        _tutorialObjects.Set(elementName, go);
    }
}

engine::Node* TutorialWindowHub::GetTutorialElement(std::string_view elementName) {
    if (const auto* element = _tutorialObjects.Find(std::string(elementName))) {
        return *element ? &(*element)->GetNode() : nullptr;
    }
    return elementName == "self" ? &GetNode() : nullptr;
}

}  // namespace moraine
