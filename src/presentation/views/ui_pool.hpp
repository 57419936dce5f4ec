#pragma once

#include <map>
#include <set>
#include <variant>

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Canvas;
}

namespace moraine {

class IUIPool {
public:
    virtual ~IUIPool() = default;
    virtual int PoolCount() const = 0;
    // The idle panels, then the idle windows.
    virtual std::vector<std::string> PoolObjectNames() const = 0;
};

// Keeps at most one idle instance of each poolable window and panel.
class UIPool : public IUIPool {
public:
    using Key = std::variant<UiPanel, Window>;
    using Template = engine::PrefabOf<BaseUIController>;

    explicit UIPool(engine::Canvas& canvas, std::set<Key> poolable = {});

    int PoolCount() const override { return static_cast<int>(_idle.size()); }
    std::vector<std::string> PoolObjectNames() const override;

    void PrePool(const Template& prefab, Key key);
    BaseUIController& GetFromPool(const Template& prefab, Key key, engine::Node& parent, bool& instantiated);
    // Destroys a view that is not poolable.
    void ReturnToPool(BaseUIController* poolObject, Key key);
    bool IsPoolable(Key key) const { return _poolable.contains(key); }
    BaseUIController& Instantiate(const Template& prefab, engine::Node& parent) const;

private:
    engine::Ref<engine::Node> _canvasTransform;
    std::set<Key> _poolable;
    std::map<Key, engine::Ref<BaseUIController>> _idle;
};

}  // namespace moraine
