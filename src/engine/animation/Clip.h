#pragma once

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Property.h"

#include <vector>

namespace engine {

namespace ui {
class CanvasGroup;
class Graphic;
} // namespace ui

/// A value at a time in seconds, and the ease by which it is reached from the key before.
struct Keyframe {
    float Time = 0;
    tween::Value Value;
    engine::Ease Ease = Ease::InOutSine;
};

/// In order of time.
using Keyframes = std::vector<Keyframe>;

/// Keyframes for any number of nodes, as data that an `Animator` plays:
///
///     Clip().Scale(star, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Event(0.3f, [this] { Sparkle(); })
///
/// Moves and turns are measured from where the node rests, so a clip suits any layout.
class Clip {
public:
    struct Track {
        tween::Property Property;
        Keyframes Keys;
        /// The keys are added to the resting value.
        bool Relative = false;
        /// Each key holds until the next.
        bool Stepped = false;

        tween::Value Sample(float time, const tween::Value& rest) const;
    };

    struct TimedEvent {
        float Time = 0;
        Action Callback;
    };

    /// Keys are one number for all axes, `{x, y}` or `{x, y, z}`.
    Clip& Scale(Node& node, Keyframes keys);
    /// Keys are offsets, `{x, y}` or `{x, y, z}`.
    Clip& Move(Node& node, Keyframes keys);
    Clip& MoveX(Node& node, const Keyframes& keys);
    Clip& MoveY(Node& node, const Keyframes& keys);
    /// Keys are degrees about the view axis.
    Clip& Rotate(Node& node, const Keyframes& keys);
    /// Keys are `true` and `false`.
    Clip& Active(Node& node, Keyframes keys);
    Clip& Fade(ui::Graphic& graphic, Keyframes keys);
    Clip& Fade(ui::CanvasGroup& group, Keyframes keys);
    Clip& Tint(ui::Graphic& graphic, Keyframes keys);

    /// Any other property, to the values given, or by them.
    Clip& Animate(tween::Property property, Keyframes keys);
    Clip& Offset(tween::Property property, Keyframes keys);

    /// Called as the clip passes that time, in every loop. The animator is its owner.
    Clip& Event(float time, Action callback);
    Clip& Loop();
    /// Makes it last at least this long; otherwise it ends with its last key or event.
    Clip& Lasting(float seconds);

    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return _events; }

private:
    Clip& Add(Track track);

    std::vector<Track> _tracks;
    std::vector<TimedEvent> _events;
    float _length = 0;
    bool _looping = false;
};

} // namespace engine
