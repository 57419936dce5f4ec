#pragma once

namespace moraine {

class UserData;
class MoraineUserData;

// The user tree is plain data, so it is its own interface.
using IUserData = UserData;

}  // namespace moraine
