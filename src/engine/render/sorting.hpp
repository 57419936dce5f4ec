#pragma once

#include <compare>

#include <boost/describe/enum.hpp>

namespace engine {

// Back to front.
enum class SortingLayer { Background, Default, UI, Tutorial, Top };
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Default, UI, Tutorial, Top)

// Things with equal keys are drawn in tree order.
struct SortKey {
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;

    auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
