#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "engine/core/scope.hpp"
#include "engine/core/type_id.hpp"

namespace engine {

namespace detail {
[[noreturn]] void ThrowDeadRef(bool wasSet, std::string_view type);
}

// A weak reference to a node, a component or anything else derived from `Scope`: false once the object is
// destroyed, and an exception when used then. `T` may be incomplete wherever a `Ref` is only held or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) {
            _state = StateOf(*object);
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _state(other._state) {}

    // Null when empty or destroyed. Do not keep the pointer across a wait or a frame.
    T* Get() const { return _state && !_state->Ended ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) {
            detail::ThrowDeadRef(_state != nullptr, TypeName<T>());
        }
        return object;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity outlives the object, so a dead reference can still be found in a list.
    friend bool operator==(const Ref& a, const Ref& b) { return a._state == b._state; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class>
    friend class Ref;

    static const std::shared_ptr<detail::ScopeState>& StateOf(const T& object) {
        if constexpr (std::derived_from<T, Scope>) {
            return object.SharedScopeState();
        } else {  // an interface that a component implements
            return dynamic_cast<const Scope&>(object).SharedScopeState();
        }
    }

    T* _object = nullptr;
    std::shared_ptr<detail::ScopeState> _state;
};

}  // namespace engine
