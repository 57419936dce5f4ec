/*
 * Hands out views and takes them back, keeping idle ones inactive under the canvas node. A view in
 * use has no entry in `_idle`; only its return puts it there.
 */
#include "presentation/views/ui_pool.hpp"

#include "engine/ui/canvas.hpp"

namespace moraine {

UIPool::UIPool(engine::Canvas& canvas, std::set<Key> poolable)
    : _canvasTransform(canvas.GetNode()), _poolable(std::move(poolable)) {}

std::vector<std::string> UIPool::PoolObjectNames() const {
    std::vector<std::string> names;
    // Variant keys sort by alternative first, so panels come before windows.
    for (const auto& [key, view] : _idle) {
        names.push_back(view->GetNode().Name);
    }
    return names;
}

void UIPool::PrePool(const Template& prefab, Key key) {
    // A key that is not poolable has its new instance destroyed right here.
    ReturnToPool(&Instantiate(prefab, *_canvasTransform), key);
}

BaseUIController& UIPool::GetFromPool(const Template& prefab, Key key, engine::Node& parent,
                                      bool& instantiated) {
    // Extracting removes the entry, so the same view cannot be handed out twice. An entry whose
    // reference is empty counts as a miss and leads to a new instance.
    const auto idle = _idle.extract(key);
    instantiated = !idle || !idle.mapped();
    if (instantiated) {
        return Instantiate(prefab, parent);
    }
    BaseUIController& view = *idle.mapped();
    view.GetNode().SetParent(&parent);
    view.GetNode().SetActive(true);
    return view;
}

void UIPool::ReturnToPool(BaseUIController* poolObject, Key key) {
    if (!poolObject) {
        return;
    }
    engine::Node& node = poolObject->GetNode();
    if (!IsPoolable(key)) {
        node.Destroy();
    } else if (_idle.emplace(key, poolObject).second) {
        node.SetActive(false);
        node.SetParent(_canvasTransform.Get());
    }
}

BaseUIController& UIPool::Instantiate(const Template& prefab, engine::Node& parent) const {
    return prefab.Instantiate(&parent);
}

}  // namespace moraine
