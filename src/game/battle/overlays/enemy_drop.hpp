#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace moraine {

// One line of a drop label.
struct DropRow {
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Text> Text;
    float RestY = 0;
    float TextRestY = 0;
};
BOOST_DESCRIBE_STRUCT(DropRow, (), (Group, Text))

// A label at an enemy: gold with experience, and after them a free text.
class EnemyDrop : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // Experience is shown only together with gold.
    void Show(int balls, int xp, const std::string& txt);

    engine::Event<EnemyDrop&> OnHide;

protected:
    void OnCreate() override;

private:
    engine::Sequence AnimateRow(const DropRow& row);

    DropRow _balls;
    DropRow _xp;
    DropRow _text;
};

}  // namespace moraine
