#pragma once

#include "Velkit/Kit.h"

#include <algorithm>
#include <ranges>

namespace velkit {

namespace ArrayExtensions {

/// A default value for an empty array.
template <class Array> std::ranges::range_value_t<Array> GetAtIndexClamped(const Array& array, int index) {
    if (std::empty(array)) {
        return {};
    }
    return array[Clamp(index, 0, static_cast<int>(std::size(array)) - 1)];
}

/// A default value for an empty array; a negative index throws.
template <class Array> std::ranges::range_value_t<Array> GetAtIndexWrapped(const Array& array, int index) {
    if (std::empty(array)) {
        return {};
    }
    if (index < 0) {
        throw std::out_of_range("index");
    }
    return array[index % std::size(array)];
}

/// Swaps each item with any item of the array, which slightly favours some orders.
template <class Array> Array& Shuffle(Array& array) {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i < count; ++i) {
        std::swap(array[i], array[Rng().Range(0, count)]);
    }
    return array;
}

} // namespace ArrayExtensions

namespace ListExtensions {

/// Every order is equally likely.
template <class List> void Shuffle(List& ts) {
    const int count = static_cast<int>(std::size(ts));
    for (int i = 0; i < count - 1; ++i) {
        std::swap(ts[i], ts[Rng().Range(i, count)]);
    }
}

} // namespace ListExtensions
} // namespace velkit
