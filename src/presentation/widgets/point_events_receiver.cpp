/*
 * Registers the component without fields; its events are subscribed to in code.
 */
#include "presentation/widgets/point_events_receiver.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(PointEventsReceiver);

}  // namespace moraine
