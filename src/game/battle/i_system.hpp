#pragma once

namespace moraine {

// One concern of the battle, ticked each frame in a fixed order.
class ISystem {
public:
    virtual ~ISystem() = default;

    // Once all systems have been built.
    virtual void Start() {}
    virtual void OnUpdate() {}
    virtual void Pause() {}
    virtual void UnPause() {}
    virtual void Stop() {}
    // Ends the system's delays and subscriptions. It may be called twice.
    virtual void Dispose() {}
};

}  // namespace moraine
