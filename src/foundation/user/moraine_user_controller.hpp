#pragma once

#include "foundation/user/moraine_user_data.hpp"
#include "foundation/user/user_controller.hpp"

namespace moraine {

// The user controller over the game's own save.
class MoraineUserController : public UserController {
public:
    using UserController::UserController;

    // Null before `LoadState`.
    MoraineUserData* GetState() const { return static_cast<MoraineUserData*>(User()); }
    // Replaces the tree with the default save, and does nothing else. False when there is none.
    bool Reset();

private:
    std::unique_ptr<IUserData> MakeUser() const override;
};

}  // namespace moraine
