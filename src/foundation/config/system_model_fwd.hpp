#pragma once

namespace moraine {

struct SystemModel;
struct MoraineSystemModel;

// The root is plain data, so it is its own interface.
using ISystemModel = SystemModel;

}  // namespace moraine
