/*
 * Draws its numbers through `NextBits` from one 64-bit state, so the seed and the order of calls
 * fix the whole stream. `Rng` gives the generator seeded from the running engine's options.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct SharedRandom {
    Random Generator{Engine::Current().Options().Seed};
};

} // namespace

// SplitMix64: any seed, however plain, gives a good stream.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    // An empty span would make the remainder below divide by zero. No bits are drawn here.
    if (min == max) {
        return min;
    }
    const std::int64_t span = std::int64_t{max} - min;
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    // An inverted range counts down: 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds the top 24 bits exactly, and dividing by their largest value lets 1 come out.
    return static_cast<float>(NextBits() >> 40) / float(0xFFFFFF);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Random& Rng() {
    return AppLocal<SharedRandom>().Generator;
}

} // namespace engine
