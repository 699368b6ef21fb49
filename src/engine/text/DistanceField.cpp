#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Lowers the squared distance of every texel within `reach` of the edge. Where the processor has them, the loop is
/// compiled for its wider vectors too, which gives the same results sooner.
__attribute__((target_clones("avx2", "default"))) void Approach(const OutlineEdge& edge, FieldBox box, float reach,
                                                                std::vector<float>& squared) {
    const float fromX = edge.From.X - static_cast<float>(box.Left) - 0.5f;
    const float fromY = edge.From.Y - static_cast<float>(box.Bottom) - 0.5f;
    const float alongX = edge.To.X - edge.From.X;
    const float alongY = edge.To.Y - edge.From.Y;
    const float inverseLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-8f);

    const auto within = [](float at, int size) { return std::clamp(static_cast<int>(at), 0, size); };
    const int left = within(fromX + std::min(alongX, 0.0f) - reach, box.Width);
    const int right = within(fromX + std::max(alongX, 0.0f) + reach + 1, box.Width);
    const int bottom = within(fromY + std::min(alongY, 0.0f) - reach, box.Height);
    const int top = within(fromY + std::max(alongY, 0.0f) + reach + 1, box.Height);

    for (int y = bottom; y < top; ++y) {
        float* row = squared.data() + y * box.Width;
        const float dy = static_cast<float>(y) - fromY;
        for (int x = left; x < right; ++x) {
            const float dx = static_cast<float>(x) - fromX;
            // Plain comparisons: this loop is most of the cost of a new glyph, also in debug builds.
            float t = (dx * alongX + dy * alongY) * inverseLength;
            t = t < 0 ? 0 : t;
            t = t > 1 ? 1 : t;
            const float awayX = dx - t * alongX;
            const float awayY = dy - t * alongY;
            const float distance = awayX * awayX + awayY * awayY;
            row[x] = distance < row[x] ? distance : row[x];
        }
    }
}

/// By how much the winding number changes on entering each texel from the left: rows of `box.Width + 1`, from the
/// bottom. Each edge visits only the rows around its own ends.
std::vector<int> WindingSteps(std::span<const OutlineEdge> edges, FieldBox box) {
    const auto stride = static_cast<std::size_t>(box.Width) + 1;
    std::vector<int> steps(stride * static_cast<std::size_t>(box.Height));
    const auto rowNear = [box](float y) { return y - static_cast<float>(box.Bottom) - 0.5f; };
    for (const auto& [from, to] : edges) {
        const int first = std::max(static_cast<int>(std::floor(rowNear(std::min(from.Y, to.Y)))) - 1, 0);
        const int last = std::min(static_cast<int>(std::ceil(rowNear(std::max(from.Y, to.Y)))) + 1, box.Height - 1);
        for (int row = first; row <= last; ++row) {
            const float y = static_cast<float>(box.Bottom + row) + 0.5f;
            if ((from.Y <= y) == (to.Y <= y)) {
                continue;
            }
            const float x = std::lerp(from.X, to.X, (y - from.Y) / (to.Y - from.Y));
            const int column = static_cast<int>(std::ceil(x - 0.5f)) - box.Left;
            steps[static_cast<std::size_t>(row) * stride +
                  static_cast<std::size_t>(std::clamp(column, 0, box.Width))] += to.Y > from.Y ? 1 : -1;
        }
    }
    return steps;
}

} // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> edges, FieldBox box, float thickening) {
    const auto width = static_cast<std::size_t>(box.Width);
    const float reach = Reach + thickening;
    std::vector<float> squared(width * static_cast<std::size_t>(box.Height), reach * reach);
    for (const auto& edge : edges) {
        Approach(edge, box, reach, squared);
    }

    // Written in place: appending each texel cost a sixth of a new glyph.
    DistanceField field{box, std::vector<std::uint8_t>(squared.size())};
    std::uint8_t* texel = field.Texels.data();
    const std::vector<int> windingSteps = WindingSteps(edges, box);
    for (int row = box.Height - 1; row >= 0; --row) {
        const int* steps = windingSteps.data() + static_cast<std::size_t>(row) * (width + 1);
        const float* measured = squared.data() + static_cast<std::size_t>(row) * width;
        int winding = 0;
        for (std::size_t x = 0; x < width; ++x) {
            winding += steps[x];
            const float distance = std::sqrt(measured[x]);
            const float depth = (winding != 0 ? distance : -distance) + thickening;
            const float value = std::clamp(0.5f + 0.5f * depth / Reach, 0.0f, 1.0f);
            *texel++ = static_cast<std::uint8_t>(value * 255 + 0.5f);
        }
    }
    return field;
}

} // namespace engine
