#pragma once

#include <algorithm>
#include <vector>

namespace moraine {

// Walks every index tuple of an array of any rank; the first dimension varies fastest.
class ArrayTraverse {
public:
    explicit ArrayTraverse(std::vector<int> lengths)
        : Position(lengths.size()), _lengths(std::move(lengths)) {}

    // False, and no move, at the last tuple.
    bool Step() {
        for (std::size_t dimension = 0; dimension < Position.size(); ++dimension) {
            if (Position[dimension] + 1 < _lengths[dimension]) {
                ++Position[dimension];
                std::fill_n(Position.begin(), dimension, 0);
                return true;
            }
        }
        return false;
    }

    std::vector<int> Position;

private:
    std::vector<int> _lengths;
};

namespace ArrayExtensions {

// Calls `action(indices)` for every element of an array with these lengths.
template <class Action>
void ForEach(const std::vector<int>& lengths, Action action) {
    if (lengths.empty() || std::ranges::count(lengths, 0) > 0) {
        return;
    }
    ArrayTraverse walker(lengths);
    do {
        action(walker.Position);
    } while (walker.Step());
}

}  // namespace ArrayExtensions

}  // namespace moraine
