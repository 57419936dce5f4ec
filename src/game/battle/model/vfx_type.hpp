#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(VFXType, None, Grenade, Shoot, Freeze, LevelUp, CommonCard, EpicCard, LegendaryCard,
    Heal, HealAfterCrit, FireBallPrepare, FireBall, FireBallEnd, MagicBallPrepare, MagicBall, MagicBallEnd,
    LightningPrepare, Lightning, LightningEnd, WaterSplashPrepare, WaterSplash, WaterSplashEnd,
    ExplosionPrepare, Explosion, ExplosionEnd)
// clang-format on

}  // namespace moraine
