#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

// Conversions and arithmetic of numbers that come from outside (tables, saves, preferences), where a plain
// cast, sum, difference or negation could leave the range of its type. Each result is clamped to that
// range; a NaN gives 0.
namespace moraine::Checked {

// The value without its fraction, like a cast, but kept within T.
template <std::integral T = int, std::floating_point F>
T Truncate(F value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Both bounds as long double, exactly: the upper one is 2^N - 1, which a float would round up.
    const long double truncated = std::trunc(static_cast<long double>(value));
    if (truncated <= static_cast<long double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (truncated >= static_cast<long double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(truncated);
}

// The nearest whole value, halves away from 0, kept within T.
template <std::integral T = int, std::floating_point F>
T Round(F value) {
    return Truncate<T>(std::round(static_cast<long double>(value)));
}

// An integer of a wider type, kept within T.
template <std::integral T, std::integral U>
T Narrow(U value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

// Sums, differences and products in the type of the left operand, which stop at its bounds.
template <std::integral T, std::integral U>
T Add(T left, U right) {
    T sum{};
    if (__builtin_add_overflow(left, right, &sum)) {
        return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

template <std::integral T, std::integral U>
T Subtract(T left, U right) {
    T difference{};
    if (__builtin_sub_overflow(left, right, &difference)) {
        return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

template <std::integral T>
T Negate(T value) {
    return Subtract(T{0}, value);
}

template <std::integral T, std::integral U>
T Multiply(T left, U right) {
    T product{};
    if (__builtin_mul_overflow(left, right, &product)) {
        return (left < 0) != (right < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return product;
}

}  // namespace moraine::Checked
