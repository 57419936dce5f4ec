/*
 * Delivers each signal to the subscribers of its exact type. Subscribing, firing and requiring a
 * subscriber all go through `ChannelOf`, which makes a type's channel on first use, so their order
 * does not matter for setup. `Fire` checks the requirement and then raises the channel's event.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/event.hpp"
#include "engine/core/type_id.hpp"

namespace engine {

// Carries signals, told apart by type, between objects that do not know each other.
class SignalBus {
public:
    // Firing a signal that needs a subscriber and has none is an error.
    template <class Signal>
    void RequireSubscriber() {
        ChannelOf<Signal>().NeedsSubscriber = true;
    }

    template <class Signal>
    Subscription Subscribe(const Scope& owner, std::function<void(const Signal&)> action) {
        return ChannelOf<Signal>().Fired.Subscribe(owner, std::move(action));
    }

    template <class Signal>
    void Unsubscribe(const Scope& owner) {
        ChannelOf<Signal>().Fired.Unsubscribe(owner);
    }

    // The static type picks the channel: a derived signal fired as itself does not reach
    // subscribers to its base.
    template <class Signal>
    void Fire(const Signal& signal) {
        const Channel<Signal>& channel = ChannelOf<Signal>();
        if (channel.NeedsSubscriber && !channel.Fired.HasSubscribers()) {
            throw std::runtime_error("Nobody subscribes to " + std::string(TypeName<Signal>()));
        }
        channel.Fired.Raise(signal);
    }

private:
    template <class Signal>
    struct Channel {
        Event<const Signal&> Fired;
        bool NeedsSubscriber = false;
    };

    template <class Signal>
    Channel<Signal>& ChannelOf() {
        // One lookup serves both cases; a new entry starts as a null pointer and is filled below.
        const auto [entry, isNew] = _channels.try_emplace(TypeIdOf<Signal>());
        if (isNew) {
            entry->second = std::make_shared<Channel<Signal>>();
        }
        // The cast holds because the key is the type the channel was made for. Channels live on
        // the heap, so the reference survives a rehash when a subscriber adds another type.
        return *static_cast<Channel<Signal>*>(entry->second.get());
    }

    std::unordered_map<TypeId, std::shared_ptr<void>> _channels;
};

}  // namespace engine
