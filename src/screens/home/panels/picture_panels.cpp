/*
 * Registers two panels that add nothing to their base controller.
 */
#include "screens/home/panels/picture_panels.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(MetaMoraine);
ENGINE_REGISTER(MetaProfilePanel);

}  // namespace moraine
