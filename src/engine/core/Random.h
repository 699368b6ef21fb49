#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seedable generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t NextBits();

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

    template <class List> void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::swap(list[i], list[Range(0, i + 1)]);
        }
    }

private:
    std::uint64_t _state;
};

/// The running application's shared generator.
Random& Rng();

} // namespace engine
