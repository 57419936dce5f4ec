#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace moraine {

// Idle copies of one template; the last to come back is the first to go out. It grows on demand.
template <class T>
class CopyStack {
public:
    CopyStack(engine::PrefabOf<T> prefab, engine::Node& parent, int initialCapacity)
        : _prefab(std::move(prefab)), _parent(parent) {
        for (int i = 0; i < initialCapacity; ++i) {
            Push(_prefab.Instantiate(&parent));
        }
    }

    T& Pop() {
        while (!_idle.empty()) {
            T* copy = _idle.back().Get();
            _idle.pop_back();
            if (copy) {
                return *copy;
            }
        }
        return _prefab.Instantiate(&*_parent);
    }
    void Push(T& copy) { _idle.emplace_back(copy); }

    int Count() const { return static_cast<int>(_idle.size()); }
    engine::Node& Parent() const { return *_parent; }

private:
    engine::PrefabOf<T> _prefab;
    engine::Ref<engine::Node> _parent;
    std::vector<engine::Ref<T>> _idle;
};

// Reuses the copies of an `IPoolableObject`, which live under a node of their own, out of view.
template <class T>
class ObjectPool {
public:
    ObjectPool(engine::PrefabOf<T> obj, engine::Node& poolTransform, int initialCapacity)
        : _pool(std::move(obj), CreatePoolObject(poolTransform), initialCapacity) {}

    // The caller places it.
    T& Get() { return _pool.Pop(); }
    void Return(T& obj) {
        if (obj.GetNode().Parent() != &_pool.Parent()) {
            obj.GetNode().SetParent(&_pool.Parent());
        }
        obj.Reset();
        _pool.Push(obj);
    }

    int Count() const { return _pool.Count(); }

private:
    static engine::Node& CreatePoolObject(engine::Node& parent) {
        engine::Node& node = engine::Node::Create("Pool", &parent);
        node.SetWorldPosition({0, 10000});
        return node;
    }

    CopyStack<T> _pool;
};

}  // namespace moraine
