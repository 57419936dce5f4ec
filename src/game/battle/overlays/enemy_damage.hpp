#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

struct DamageInfo;

// How a number is lettered.
struct FontMaterial {
    engine::Color Color;
    float Outline = 0;
};
BOOST_DESCRIBE_STRUCT(FontMaterial, (), (Color, Outline))

// The number that rises from a hit, from where the template puts it: under the point where the status texts
// start, so that the two never meet.
class EnemyDamage : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Show(const DamageInfo& info);

    engine::Event<EnemyDamage&> OnHide;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Text> _text;
    float _restY = 0;
    FontMaterial _damageMaterial;
    FontMaterial _critMaterial;
};

}  // namespace moraine
