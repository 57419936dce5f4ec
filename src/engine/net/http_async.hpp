#pragma once

#include "engine/core/task.hpp"
#include "engine/net/http.hpp"

namespace engine {

// `Transfer`, or something that stands in front of it.
using Transport = std::function<HttpResponse(const HttpRequest&, const AbortSignal&)>;

// Runs the transfer on a worker. It is aborted when the game ends, and needs no worker without a host.
Task<HttpResponse> TransferAsync(HttpRequest request, AbortSignal abort = {}, Transport transport = Transfer);

// Runs the transfer on a worker while the calling thread waits for it. It is aborted when the game ends or is
// asked to end meanwhile, so that a quit never waits for the request's time limit.
HttpResponse TransferBlocking(const HttpRequest& request, AbortSignal abort = {},
                              Transport transport = Transfer);

}  // namespace engine
