#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scope.hpp"
#include "engine/core/type_id.hpp"
#include "foundation/utils/list_extensions.hpp"

namespace moraine {

// An object's notice that it joins or leaves other objects' lists.
template <class T>
struct Register {
    T RegisterObject;
    bool Add = false;
};

// A request for every object that has been registered as a `T`.
template <class T>
struct InjectEvent {
    std::function<void(T&)> Inject;
};

// A game-wide bus of events told apart by type. A listener is held weakly and has one action for each type.
// Main thread only.
class EventAggregator {
public:
    template <class T, class Listener>
    static void AddListener(const Listener& listener, std::function<void(const T&)> action) {
        Add(engine::TypeIdOf<T>(), listener, engine::TypeName<Listener>(),
            [action = std::move(action)](const void* data) { action(*static_cast<const T*>(data)); });
    }

    template <class T>
    static void Invoke(const T& data) {
        Raise(engine::TypeIdOf<T>(), &data);
    }

    template <class T>
    static void RemoveListener(const engine::Scope& listener) {
        Remove(engine::TypeIdOf<T>(), listener);
    }

    // From every type.
    static void ReleaseListener(const engine::Scope& listener);
    static void ClearGlobalListeners();
    static void ForceClean() { ClearGlobalListeners(); }

    template <class T>
    static void RegisterInject(T& obj) {
        AddListener<InjectEvent<T>>(obj, [&obj](const InjectEvent<T>& request) { request.Inject(obj); });
    }

    template <class T>
    static void Inject(std::function<void(T&)> action) {
        Invoke(InjectEvent<T>{std::move(action)});
    }

    template <class T>
    static void RegisterObjectByEvent(T registerObject, bool stateType) {
        Invoke(Register<T>{std::move(registerObject), stateType});
    }

    template <class T>
    static void RegisterEventObjectAtList(std::vector<T>& list, const Register<T>& registerEvent) {
        AddOrRemoveElement(list, registerEvent.RegisterObject, registerEvent.Add);
    }

    template <class T>
    static void AddOrRemoveElement(std::vector<T>& list, const T& element, bool add) {
        if (add) {
            ListExtensions::AddIfNotContains(list, element);
        } else if (const auto found = std::ranges::find(list, element); found != list.end()) {
            list.erase(found);
        }
    }

    static std::string DebugInfo();

private:
    static void Add(engine::TypeId type, const engine::Scope& listener, std::string_view listenerName,
                    std::function<void(const void*)> handler);
    static void Raise(engine::TypeId type, const void* data);
    static void Remove(engine::TypeId type, const engine::Scope& listener);
};

}  // namespace moraine
