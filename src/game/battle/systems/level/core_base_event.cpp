/*
 * Writes the given text into the sign's text component, replacing what it held.
 */
#include "game/battle/systems/level/core_base_event.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(CoreBaseEvent, _text);

void CoreBaseEvent::Init(const std::string& text) {
    _text->Value = text;
}

}  // namespace moraine
