#pragma once

namespace engine {

/// Keeps the game at its frame rate in real time. Some speeds are per frame, so when drawing is too slow it is
/// pictures that are dropped, not frames. Times are seconds on any steady clock.
class FramePacer {
public:
    /// Starts afresh, as after a pause: the next frame is due at once.
    void Restart(double now) { _due = now; }
    /// When the next frame should begin.
    double Due() const { return _due; }

    /// Begins a frame, and returns how much time it stands for.
    float BeginFrame(double now, int framesPerSecond);
    /// Whether the frame that has just run should be drawn.
    bool ShouldDraw(double now);

private:
    double _due = 0;
    int _undrawnFrames = 0;
};

} // namespace engine
