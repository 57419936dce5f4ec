#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"

namespace moraine {

// Picks an element with a probability in proportion to its weight.
template <class T>
struct WeightedList {
    struct WeightedElement {
        T Data;
        float Weight = 0;
    };

    // Null only when the list is empty. All-zero weights give the first element; a negative weight counts
    // as 0.
    const WeightedElement* GetRandomElement() const {
        double total = 0;
        for (const WeightedElement& element : Elements) {
            total += std::max(0.f, element.Weight);
        }
        return ElementAt(engine::Random::Shared().Value() * static_cast<float>(total));
    }

    // The element into whose share of the total weight `draw` falls.
    const WeightedElement* ElementAt(float draw) const {
        const WeightedElement* lastPossible = Elements.empty() ? nullptr : &Elements.front();
        float running = 0;
        for (const WeightedElement& element : Elements) {
            running += std::max(0.f, element.Weight);
            if (draw <= running) {
                return &element;
            }
            if (element.Weight > 0) {
                lastPossible = &element;
            }
        }
        // Rounding can leave the running sum just short of the total.
        return lastPossible;
    }

    std::vector<WeightedElement> Elements;
};

}  // namespace moraine
