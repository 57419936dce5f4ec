/*
 * Makes MoraineUserData the concrete user of the base controller and can put the default save in
 * its place.
 */
#include "foundation/user/moraine_user_controller.hpp"

namespace moraine {

bool MoraineUserController::Reset() {
    std::unique_ptr<IUserData> user = ReadTemplate();
    if (!user) {
        return false;
    }
    ReplaceUser(std::move(user));
    return true;
}

// GetState casts User() to this type unchecked, so the two must change together.
std::unique_ptr<IUserData> MoraineUserController::MakeUser() const {
    return std::make_unique<MoraineUserData>();
}

}  // namespace moraine
