/*
 * Turns bindings into objects on demand. A binding holds a factory, and offers list the types it
 * can be resolved as; resolving takes the newest offer, runs the factory unless an instance
 * exists, and casts the result. Factories call back into the container for their parameters, so
 * making is recursive. Start fills the lists that Tick and Dispose walk, so it comes before them.
 */
#include "engine/core/container.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Reads from the innermost service outwards: if A needs B and B lacks C, the text is ", needed by
// B, needed by A".
std::string NeededBy(const std::vector<detail::Binding*>& chain) {
    std::string text;
    for (auto binding = chain.rbegin(); binding != chain.rend(); ++binding) {
        text += fmt::format(", needed by {}", *(*binding)->Type);
    }
    return text;
}

}  // namespace

Container::Container() {
    BindInstance(*this);
}

Container::~Container() {
    DestroyServices();
}

void Container::Start() {
    // Goes by index because making a service can add bindings and reallocate the vector.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->NonLazy) {
            InstanceOf(*_bindings[i]);
        }
    }
    _tickables = GetAll<ITickable>();
    _disposables = GetAll<IDisposable>();
    for (IInitializable* service : GetAll<IInitializable>()) {
        service->Initialize();
    }
}

void Container::Tick() {
    for (ITickable* service : _tickables) {
        Guarded([service] { service->Tick(); });
    }
}

void Container::Dispose() {
    _tickables.clear();
    // Emptying the list first means a second call disposes nothing twice.
    for (IDisposable* service : std::exchange(_disposables, {})) {
        Guarded([service] { service->Dispose(); });
    }
}

void Container::DestroyServices() {
    while (!_made.empty()) {
        detail::Binding* binding = _made.back();
        _made.pop_back();
        // Without its factory, a service asked for during or after teardown throws instead of
        // being made again.
        binding->Make = nullptr;
        binding->Instance.reset();
    }
}

detail::Binding& Container::Add(TypeId type, std::function<std::shared_ptr<void>(Container&)> make) {
    return *_bindings.emplace_back(std::make_unique<detail::Binding>(type, std::move(make)));
}

void Container::Offer(TypeId type, detail::Binding& binding, void* (*cast)(void*)) {
    _offers.try_emplace(type).first->second.push_back({&binding, cast});
}

void* Container::InstanceOf(detail::Binding& binding) {
    if (binding.Instance) {
        return binding.Instance.get();
    }
    if (!binding.Make) {
        throw std::logic_error(fmt::format("{} has been destroyed", *binding.Type));
    }
    if (binding.BeingMade) {
        throw std::logic_error(fmt::format("Circular dependency on {}{}", *binding.Type, NeededBy(_making)));
    }

    binding.BeingMade = true;
    _making.push_back(&binding);
    const auto endMaking = [&] {
        binding.BeingMade = false;
        _making.pop_back();
    };
    try {
        binding.Instance = binding.Make(*this);
    } catch (...) {
        endMaking();
        throw;
    }
    endMaking();
    // Recorded only once made, hence after the services its factory asked for; going backwards
    // then destroys a user before what it uses.
    _made.push_back(&binding);
    return binding.Instance.get();
}

void* Container::Resolve(TypeId type) {
    const auto offers = _offers.find(type);
    if (offers == _offers.end()) {
        throw std::logic_error(fmt::format("Nothing is bound as {}{}", *type, NeededBy(_making)));
    }
    const Offering offering = offers->second.back();
    return offering.Cast(InstanceOf(*offering.Source));
}

std::vector<void*> Container::ResolveAll(TypeId type) {
    std::vector<void*> services;
    if (const auto offers = _offers.find(type); offers != _offers.end()) {
        // Loops over a copy, since a factory may add offers for this same type.
        for (const Offering& offering : std::vector(offers->second)) {
            services.push_back(offering.Cast(InstanceOf(*offering.Source)));
        }
    }
    return services;
}

}  // namespace engine
