/*
 * Reports how far a request's groups have loaded, by asking each group afresh.
 */
#include "presentation/resources/local_resources.hpp"

#include <algorithm>

#include "presentation/resources/local_resource.hpp"

namespace moraine {

LocalResources::LocalResources(List resources, engine::Task<> loadingTask)
    : ResourcesList(std::move(resources)), _loadingTask(std::move(loadingTask)) {}

float LocalResources::Progress() const {
    // Nothing to wait for counts as complete, and this avoids dividing by zero. With one of four
    // groups loaded the result is 0.25.
    if (ResourcesList.empty()) {
        return 1;
    }
    const auto loaded = std::ranges::count_if(ResourcesList, &LocalResource::IsLoaded);
    return static_cast<float>(loaded) / static_cast<float>(ResourcesList.size());
}

bool LocalResources::IsLoaded() const {
    return std::ranges::all_of(ResourcesList, &LocalResource::IsLoaded);
}

engine::Task<> LocalResources::WaitUntilLoaded() const {
    // The condition holds its own copy, so the wait can outlast this object.
    return engine::WaitUntil([request = *this] { return request.IsLoaded(); });
}

}  // namespace moraine
