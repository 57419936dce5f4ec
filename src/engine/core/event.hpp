#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scope.hpp"

namespace engine {

namespace detail {
struct HandlerBase {
    bool IsActive() const { return !Removed && Owner.IsAlive(); }
    Lifetime Owner;
    bool Removed = false;
};
}  // namespace detail

// Ends one subscription before its owner does. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::HandlerBase> handler) : _handler(std::move(handler)) {}

    void End() const {
        if (const auto handler = _handler.lock()) {
            handler->Removed = true;
        }
    }

private:
    std::weak_ptr<detail::HandlerBase> _handler;
};

// Synchronous and re-entrant. Handlers run in subscription order over a snapshot; one removed during a raise
// is skipped, and an exception ends the raise. A subscription ends with its owner. Subscribers are never
// copied.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Constant time, amortised: ended handlers are swept only once the list has doubled since the last sweep.
    Subscription Subscribe(const Scope& owner, std::function<void(Args...)> action) {
        if (_handlers.size() >= _sweepAt) {
            std::erase_if(_handlers, [](const auto& handler) { return !handler->IsActive(); });
            _sweepAt = std::max(2 * _handlers.size(), LeastSweep);
        }
        const auto& handler = _handlers.emplace_back(std::make_shared<Handler>());
        handler->Owner = owner.Token();
        handler->Action = std::move(action);
        return Subscription(handler);
    }

    template <class Owner, class Result, class Class, class... Parameters>
    Subscription Subscribe(Owner& owner, Result (Class::*method)(Parameters...)) {
        return Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(const Scope& owner) {
        for (const auto& handler : _handlers) {
            handler->Removed = handler->Removed || handler->Owner.IsOf(owner);
        }
    }

    void Clear() {
        for (const auto& handler : std::exchange(_handlers, {})) {
            handler->Removed = true;
        }
        _sweepAt = LeastSweep;
    }

    bool HasSubscribers() const {
        for (const auto& handler : _handlers) {
            if (handler->IsActive()) {
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) const {
        for (const auto snapshot = _handlers; const auto& handler : snapshot) {
            if (handler->IsActive()) {
                handler->Action(args...);
            }
        }
    }

private:
    struct Handler : detail::HandlerBase {
        std::function<void(Args...)> Action;
    };
    static constexpr std::size_t LeastSweep = 8;

    std::vector<std::shared_ptr<Handler>> _handlers;
    std::size_t _sweepAt = LeastSweep;
};

// A value that announces its changes, and hands itself over on subscription.
template <class T>
class Reactive {
public:
    Reactive(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (!(value == _value)) {
            SetAndNotify(std::move(value));
        }
    }
    void SetAndNotify(T value) {
        _value = value;
        _changed.Raise(std::move(value));
    }

    Subscription Subscribe(const Scope& owner, std::function<void(T)> action) {
        const Subscription subscription = _changed.Subscribe(owner, action);
        action(_value);
        return subscription;
    }
    void Unsubscribe(const Scope& owner) { _changed.Unsubscribe(owner); }

private:
    T _value;
    Event<T> _changed;
};

}  // namespace engine
