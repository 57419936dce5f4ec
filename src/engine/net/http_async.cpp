#include "engine/net/http_async.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>

#include <SDL.h>

#include "engine/core/worker.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// What a worker hands to a thread that waits for it.
struct Handover {
    std::mutex Mutex;
    std::condition_variable Arrived;
    std::optional<HttpResponse> Response;
    std::exception_ptr Error;
};

// The window's close button or a signal, which the main loop cannot see while it waits. Only the main thread
// may look at the window's events.
bool QuitIsAsked() {
    return IsMainThread() && SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_QuitRequested();
}

}  // namespace

Task<HttpResponse> TransferAsync(HttpRequest request, AbortSignal abort, Transport transport) {
    if (request.Url.empty()) {
        co_return transport(request, abort);
    }
    // The game waits for its workers before it ends.
    const Scope whileRunning;
    World::Current().OnQuit.Subscribe(whileRunning, [abort] { abort.Abort(); });
    co_return co_await RunOnWorker([request, abort, transport] { return transport(request, abort); });
}

HttpResponse TransferBlocking(const HttpRequest& request, AbortSignal abort, Transport transport) {
    if (request.Url.empty()) {
        return transport(request, abort);
    }
    const Scope whileWaiting;
    World& world = World::Current();
    world.OnQuit.Subscribe(whileWaiting, [abort] { abort.Abort(); });
    const auto handover = std::make_shared<Handover>();
    detail::StartWork(
        [request, abort, transport, handover] {
            std::optional<HttpResponse> response;
            std::exception_ptr error;
            try {
                response = transport(request, abort);
            } catch (...) {
                error = std::current_exception();
            }
            const std::lock_guard lock(handover->Mutex);
            handover->Response = std::move(response);
            handover->Error = error;
            handover->Arrived.notify_all();
        },
        [](const std::exception_ptr&) {});
    std::unique_lock lock(handover->Mutex);
    const auto arrived = [&handover] { return handover->Response || handover->Error; };
    while (!handover->Arrived.wait_for(lock, std::chrono::milliseconds(20), arrived)) {
        if (world.IsQuitRequested() || QuitIsAsked()) {
            world.RequestQuit();
            abort.Abort();
        }
    }
    if (handover->Error) {
        std::rethrow_exception(handover->Error);
    }
    return std::move(*handover->Response);
}

}  // namespace engine
