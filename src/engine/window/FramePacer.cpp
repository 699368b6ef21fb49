#include "engine/window/FramePacer.h"

namespace engine {
namespace {

constexpr int DefaultFrameRate = 60;
/// Further behind than this is a hitch, taken as one long frame rather than a rush of short ones.
constexpr double LongestCatchUpSeconds = 0.1;
constexpr int MostUndrawnFrames = 3;

} // namespace

float FramePacer::BeginFrame(double now, int framesPerSecond) {
    const double lag = now - _due;
    const double period = 1.0 / (framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate);
    const double seconds = lag > LongestCatchUpSeconds ? period + lag : period;
    _due += seconds;
    return static_cast<float>(seconds);
}

bool FramePacer::ShouldDraw(double now) {
    const bool draws = now < _due || _undrawnFrames >= MostUndrawnFrames;
    _undrawnFrames = draws ? 0 : _undrawnFrames + 1;
    return draws;
}

} // namespace engine
