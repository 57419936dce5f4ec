#pragma once

#include "engine/assets/asset.hpp"
#include "engine/core/ref.hpp"
#include "foundation/models/stat_name.hpp"
#include "foundation/utils/serializable_dictionary.hpp"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace moraine {

// Pictures of the stats, filled in the home screen's templates.
using StatSpriteDictionary = SerializableDictionary<StatName, engine::AssetPtr<engine::Sprite>>;
using StatImageDictionary = SerializableDictionary<StatName, engine::Ref<engine::Image>>;

}  // namespace moraine
