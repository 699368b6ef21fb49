#pragma once

#include <cstdint>

namespace engine {

/// A set of node layers, one bit for each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

} // namespace engine
