#pragma once

#include "engine/core/task.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace moraine {

// Told once that the user has loaded; see `IUserController::AddOnLoadState`.
class IOnUserInitialize {
public:
    virtual ~IOnUserInitialize() = default;
    virtual void OnUserDataLoad(IUserData& userData) = 0;
};

// Owns the user tree. Whoever changes the tree asks for a save and need not wait for it.
class IUserController {
public:
    virtual ~IUserController() = default;

    // With `addDelay`, all requests of one frame fold into one write. The task ends when the change has been
    // written, or writing has been given up. `sendServer` has no effect.
    virtual engine::Task<> SaveUserData(bool sendServer = true, bool addDelay = true) = 0;
    // Reads the save or makes a new user, then calls the listeners.
    virtual void LoadState() = 0;
    // Null before `LoadState`.
    virtual IUserData* User() const = 0;
    // Calls the listener at once when the user has loaded already.
    virtual void AddOnLoadState(IOnUserInitialize& onUserInitialize) = 0;
};

}  // namespace moraine
