#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

// Marks a node that a `TutorialWindowHub` can offer.
class TutorialWindowElement : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    virtual void PresetForCapture();

private:
    std::vector<engine::Ref<engine::Node>> _objectsToHide;
};

using TutorialElementsDictionary = SerializableDictionary<std::string, engine::Ref<TutorialWindowElement>>;
using SceneObjectDictionary = SerializableDictionary<std::string, engine::Ref<engine::Node>>;

// On the root of a window or panel: offers its elements to the tutorial by name, and itself as "self".
class TutorialWindowHub : public engine::Component, public ITutorialWindowTarget {
    ENGINE_COMPONENT(engine::Component);

public:
    // The first registration of a name stays.
    virtual void RegisterTutorialElement(const std::string& elementName, TutorialWindowElement& go);
    engine::Node* GetTutorialElement(std::string_view elementName) override;

private:
    TutorialElementsDictionary _tutorialObjects;
};

// Offers its own node under every name.
class TutorialPanelElement : public engine::Component, public ITutorialWindowTarget {
    ENGINE_COMPONENT(engine::Component);

public:
    engine::Node* GetTutorialElement(std::string_view /*elementName*/) override { return &GetNode(); }
};

}  // namespace moraine
