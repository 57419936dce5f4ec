#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// One game: its runtime, its services and its scene tree, stepped frame by frame. There is one at a time.
// It knows nothing of windows; input, layout and drawing attach themselves from outside.
class World {
public:
    static constexpr double LongestFrame = 0.1;  // what a stall counts as

    World(Clock& clock, std::uint64_t seed);
    World(const World&) = delete;
    ~World();

    static World& Current();

    // Has the world itself bound. Templates take their assets from the `Catalogue` bound here.
    Container& Services() { return _services; }
    Node& Root() const { return *_root; }

    // Input, first-frame hooks, update, tasks, tweens, skeletons, late update, destruction, layout.
    void Step(double seconds);

    // The orderly end: `OnQuit`, the services' `Dispose`, the workers' last jobs, the scene, the tasks and at
    // last the services. Runs once; the destructor calls it too.
    void Shutdown();

    // Asks whoever steps the world to stop.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Ends the game for a failure that it cannot go on from: asks to quit, and the frame's `Step` throws
    // the failure to whoever steps the world, as making the game would have thrown it. Only the first
    // failure counts. Safe on any thread.
    void Fail(std::exception_ptr failure);
    bool HasFailed() const { return _failed; }

    // Nodes and components alive.
    int ObjectCount() const { return _objectCount; }

    Event<> OnInput;
    Event<> OnLayout;
    Event<bool> OnFocus;
    Event<> OnQuit;

private:
    friend class Component;
    friend class Node;

    struct PhaseList {
        Component::Phase Phase;
        void (Component::*Hook)();
        std::vector<Ref<Component>> Members;
    };

    void Enlist(Component& component);
    void RunFirstFrameHooks();
    void RunPhase(PhaseList& list);
    void DestroyDoomed();

    Runtime _runtime;
    Container _services;
    int _objectCount = 0;
    std::unique_ptr<Node> _root;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    PhaseList _update{Component::UpdatePhase, &Component::Update};
    PhaseList _animate{Component::AnimatePhase, &Component::Animate};
    PhaseList _lateUpdate{Component::LateUpdatePhase, &Component::LateUpdate};
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::atomic<bool> _quitRequested = false;
    std::atomic<bool> _failed = false;
    std::mutex _failureMutex;
    std::exception_ptr _failure;  // until `Step` throws it
    bool _shutDown = false;
};

}  // namespace engine
