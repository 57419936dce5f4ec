#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace moraine {

// Turns templates into scene objects whose components have been injected.
class SceneObjectFactory {
public:
    // An empty template is logged and throws. Without a parent the copy goes under the scene's root.
    engine::Node& Create(const engine::Prefab& sample, engine::Node* parent) const;
    engine::Node& Create(const engine::Prefab& sample) const;

    template <class T>
    T& Create(const engine::Prefab& sample, engine::Node* parent) const {
        return Create(sample, parent).RequireComponent<T>();
    }
    template <class T>
    T& Create(const engine::PrefabOf<T>& sample, engine::Node* parent) const {
        return Create(static_cast<const engine::Prefab&>(sample), parent).RequireComponent<T>();
    }

    template <class T>
    T& AddComponent(engine::Node& target) const {
        return target.AddComponent<T>();
    }
    engine::Node& CreateEmptySceneObject(std::string objectName) const;
};

}  // namespace moraine
