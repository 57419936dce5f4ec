#pragma once

#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace moraine {

// Empties a queue through `handle`. An entry that fails is logged and dropped, so that it neither comes round
// again nor holds up the others. What is queued meanwhile waits for the next call.
template <class T, class Handler>
void Drain(std::vector<T>& queue, Handler handle, engine::Log::Place place = engine::Log::Place::current()) {
    for (T& entry : std::exchange(queue, {})) {
        engine::Guarded([&] { handle(entry); }, place);
    }
}

}  // namespace moraine
