#pragma once

namespace moraine {

class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    // Called when the object goes back into its pool.
    virtual void Reset() = 0;
};

}  // namespace moraine
