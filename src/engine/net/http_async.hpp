#pragma once

#include "engine/core/task.hpp"
#include "engine/net/http.hpp"

namespace engine {

// `Transfer`, or something that stands in front of it.
using Transport = std::function<HttpResponse(const HttpRequest&, const AbortSignal&)>;

// Runs the transfer on a worker. It is aborted when the game ends, and needs no worker without a host.
Task<HttpResponse> TransferAsync(HttpRequest request, AbortSignal abort = {}, Transport transport = Transfer);

}  // namespace engine
