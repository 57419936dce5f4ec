/*
 * Decides once, on the first frame; a log switched off later leaves the node in place.
 */
#include "foundation/components/reporter_activator.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(ReporterActivator);

void ReporterActivator::OnFirstFrame() {
    if (!engine::Log::IsEnabled()) {
        GetNode().Destroy();
    }
}

}  // namespace moraine
