#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "foundation/utils/list_extensions.hpp"

namespace moraine {

// A shuffle bag: hands out every entry once, in random order, and then starts again. It refers to the
// caller's list, whose changes count from the next cycle on.
template <class T>
class RandomList {
public:
    explicit RandomList(const std::vector<T>& originalList) : _originalList(originalList) { Refill(); }
    explicit RandomList(std::vector<T>&&) = delete;

    T GetRandomElement() {
        if (_shuffledList.empty()) {
            Refill();
        }
        if (_shuffledList.empty()) {
            throw std::out_of_range("The shuffle bag's list is empty");
        }
        T entry = std::move(_shuffledList.back());
        _shuffledList.pop_back();
        return entry;
    }

    const T& GetItem(int index) const { return _originalList.at(index); }
    // -1 when the list does not hold it.
    int IndexOf(const T& entry) const {
        const auto found = std::ranges::find(_originalList, entry);
        return found == _originalList.end() ? -1 : static_cast<int>(found - _originalList.begin());
    }

private:
    void Refill() {
        _shuffledList = _originalList;
        ListExtensions::Shuffle(_shuffledList, _random);
    }

    const std::vector<T>& _originalList;
    std::vector<T> _shuffledList;
    engine::Random _random = engine::Random::Fork();
};

}  // namespace moraine
