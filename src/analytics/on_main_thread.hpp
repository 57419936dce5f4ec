#pragma once

#include <functional>

#include "engine/core/runtime.hpp"
#include "engine/core/worker.hpp"

namespace moraine {

// Makes a method callable from any thread. It runs on the main one (within the call, when that is where the
// call is made), and not at all once its owner has gone.
template <class Owner, class... Parameters>
auto OnMainThread(Owner& owner, void (Owner::*method)(Parameters...)) {
    return [&owner, method, lifetime = owner.Token()](std::decay_t<Parameters>... arguments) {
        const auto call = [=, &owner] {
            if (lifetime.IsAlive()) {
                (owner.*method)(arguments...);
            }
        };
        if (engine::Runtime::Exists() && engine::IsMainThread()) {
            call();
        } else {
            engine::PostToMainThread(call);
        }
    };
}

}  // namespace moraine
