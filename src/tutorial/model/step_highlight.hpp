#pragma once

#include "tutorial/model/pointer_config.hpp"

namespace moraine {

enum class HighlightType { world, gui, geometry };
BOOST_DESCRIBE_ENUM(HighlightType, world, gui, geometry)

// `none` raises the element above the dimmed screen instead of cutting a hole.
enum class HighlightShape { none, rect, soft };
BOOST_DESCRIBE_ENUM(HighlightShape, none, rect, soft)

// One thing that a step shows the player: a hole in the dimmed screen, with its pointers and its bubble.
struct StepHighlight {
    virtual ~StepHighlight() = default;

    HighlightType type = HighlightType::world;
    HighlightShape shape = HighlightShape::none;
    int width = 0;
    int height = 0;
    TutorialVector offset;
    int expand = 0;  // added to the element's own size when `width` and `height` are 0
    std::optional<PointerConfig> hand;
    std::optional<PointerConfig> arrow;
    bool disableBlackScreen = false;
    std::optional<std::string> bubbleLocaleId;
    bool bubbleOnlyText = false;
    float onlyTextWidth = 400;
    bool bubbleCenterText = false;
    TutorialVector bubbleOffset;
    bool useAnchors = true;  // the bubble is placed in canvas units, and centred
    bool ignoreBlackscreenDelay = false;
    float delay = 0;
    bool disableVisualHighlight = false;
    int softMaskIndex = 2;  // -1 chooses by the hole's size
    float duration = 0.5f;
};
BOOST_DESCRIBE_STRUCT(StepHighlight, (),
                      (type, shape, width, height, offset, expand, hand, arrow, disableBlackScreen,
                       bubbleLocaleId, bubbleOnlyText, onlyTextWidth, bubbleCenterText, bubbleOffset,
                       useAnchors, ignoreBlackscreenDelay, delay, disableVisualHighlight, softMaskIndex,
                       duration))

// An element of a panel, window or scene. The target "camera" has no element and only shows its bubble.
struct GuiHighlight : StepHighlight {
    std::string target;
    std::string element;
    bool checkTargetAlive = true;
    bool interactable = true;
    bool enableResetPos = false;
    float searchTimeout = 10;  // at most 30 s, also when 0 or less (`SearchSeconds`)
};
BOOST_DESCRIBE_STRUCT(GuiHighlight, (StepHighlight),
                      (target, element, checkTargetAlive, interactable, enableResetPos, searchTimeout))

// A place in the world, given outright or named to the scene controller.
struct GeometryHighlight : StepHighlight {
    TutorialVector position;
    std::string element;
    bool useElementPos = false;  // the pointers aim at the element too
};
BOOST_DESCRIBE_STRUCT(GeometryHighlight, (StepHighlight), (position, element, useElementPos))

}  // namespace moraine
