#include "engine/net/http_async.hpp"

#include "engine/core/worker.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Task<HttpResponse> TransferAsync(HttpRequest request, AbortSignal abort, Transport transport) {
    if (request.Url.empty()) {
        co_return transport(request, abort);
    }
    // The game waits for its workers before it ends.
    const Scope whileRunning;
    World::Current().OnQuit.Subscribe(whileRunning, [abort] { abort.Abort(); });
    co_return co_await RunOnWorker([request, abort, transport] { return transport(request, abort); });
}

}  // namespace engine
