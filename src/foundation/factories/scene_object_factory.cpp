/*
 * Makes scene objects from templates, or empty ones from just a name. Both template overloads
 * check the template first, so an empty one throws before anything is instantiated.
 */
#include "foundation/factories/scene_object_factory.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"

namespace moraine {
namespace {

void RequireSample(const engine::Prefab& sample) {
    if (!sample) {
        engine::Log::Error("Create gameObject failed. Sample is null.");
        throw std::invalid_argument("The template to instantiate is empty");
    }
}

}  // namespace

engine::Node& SceneObjectFactory::Create(const engine::Prefab& sample, engine::Node* parent) const {
    RequireSample(sample);
    // A null parent is accepted and merely noted in the log; the overload without a parent passes
    // null with no such note.
    if (!parent) {
        engine::Log::Info("Creating gameObject " + sample.Name() + " with null parent transform.");
    }
    return sample.Instantiate(parent);
}

engine::Node& SceneObjectFactory::Create(const engine::Prefab& sample) const {
    RequireSample(sample);
    return sample.Instantiate(nullptr);
}

engine::Node& SceneObjectFactory::CreateEmptySceneObject(std::string objectName) const {
    return engine::Node::Create(std::move(objectName));
}

}  // namespace moraine
