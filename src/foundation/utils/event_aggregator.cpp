/*
 * Keeps one container for each event type in a per-game map. A container records a subscription
 * twice: the keeper calls the handlers, while the list holds a weak token and a name, decides
 * whether a listener is already known and feeds the debug text. Adding and raising first prune
 * dead entries from the list. Events travel as untyped pointers, which the handler made in
 * AddListener casts back to the type that chose the container.
 */
#include "foundation/utils/event_aggregator.hpp"

#include <fmt/format.h>

#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "engine/data/ordered_map.hpp"

namespace moraine {
namespace {

struct Listener {
    engine::Lifetime Holder;
    // A view, not a copy, so the text must outlive the entry.
    std::string_view Name;
};

// The listeners of one type of event.
struct EventContainer {
    engine::Event<const void*> Keeper;
    std::vector<Listener> Listeners;

    void DropDead() {
        std::erase_if(Listeners, [](const Listener& entry) { return !entry.Holder.IsAlive(); });
    }

    void RemoveFromEvent(const engine::Scope& listener) {
        // Both records must go together: an entry left in the list would make a later Add return
        // early, without a subscription.
        Keeper.Unsubscribe(listener);
        std::erase_if(Listeners, [&listener](const Listener& entry) { return entry.Holder.IsOf(listener); });
    }
};

using Containers = engine::OrderedMap<engine::TypeId, std::shared_ptr<EventContainer>>;

Containers& GlobalListeners() {
    return engine::PerGame<Containers>();
}

}  // namespace

void EventAggregator::ReleaseListener(const engine::Scope& listener) {
    for (const auto& [type, container] : GlobalListeners()) {
        container->RemoveFromEvent(listener);
    }
}

void EventAggregator::ClearGlobalListeners() {
    GlobalListeners().clear();
}

std::string EventAggregator::DebugInfo() {
    std::string text;
    for (const auto& [type, container] : GlobalListeners()) {
        // The count includes dead entries not yet pruned, but the names are of live ones only, so
        // a count of 3 may stand above two names.
        text += fmt::format("тип на который подписаны объекты {}\n{}Count \n", *type,
                            container->Listeners.size());
        for (const Listener& listener : container->Listeners) {
            if (listener.Holder.IsAlive()) {
                text += fmt::format("{}\n", listener.Name);
            }
        }
        text += '\n';
    }
    return text;
}

void EventAggregator::Add(engine::TypeId type, const engine::Scope& listener, std::string_view listenerName,
                          std::function<void(const void*)> handler) {
    EventContainer& container = *GlobalListeners().GetOrAdd(type, std::make_shared<EventContainer>());
    container.DropDead();
    const auto isListener = [&listener](const Listener& entry) { return entry.Holder.IsOf(listener); };
    // A listener's second handler for the same type is ignored; the first stays until it is
    // removed.
    if (std::ranges::any_of(container.Listeners, isListener)) {
        return;
    }
    container.Listeners.push_back({listener.Token(), listenerName});
    container.Keeper.Subscribe(listener, std::move(handler));
}

void EventAggregator::Raise(engine::TypeId type, const void* data) {
    // The local shared pointer keeps the container alive during the raise, even if a handler
    // clears the whole map.
    if (const auto container = GlobalListeners().GetOr(type)) {
        container->DropDead();
        container->Keeper.Raise(data);
    }
}

void EventAggregator::Remove(engine::TypeId type, const engine::Scope& listener) {
    if (const auto container = GlobalListeners().GetOr(type)) {
        container->RemoveFromEvent(listener);
    }
}

}  // namespace moraine
