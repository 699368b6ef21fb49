/*
 * Describes an animation as tracks of keys, timed events and a length, and samples a track at a
 * given time. The helpers all end in Add, which checks the keys and stretches the length to cover
 * them. Move and Rotate take keys as offsets from the rest value, whereas Scale, Fade and Tint do
 * not.
 */
#include "engine/animation/Clip.h"

#include "engine/ui/UiTweens.h"

#include <algorithm>

namespace engine {
namespace {

namespace property = tween::property;

/// Turns keys that are numbers into vectors along one axis.
Keyframes Along(Vec3 axis, Keyframes keys) {
    for (Keyframe& key : keys) {
        key.Value = axis * key.Value.AsFloat();
    }
    return keys;
}

} // namespace

tween::Value Clip::Track::Sample(float time, const tween::Value& rest) const {
    const auto resolve = [&](const Keyframe& key) { return Relative ? rest.Plus(key.Value) : key.Value.Over(rest); };
    // Finds the first key after the time, so a key exactly at it counts as reached, and of several
    // keys at one time the last wins. It also keeps the division below from being by zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
    if (next == Keys.begin()) {
        return resolve(*next);
    }
    const Keyframe& last = *(next - 1);
    if (next == Keys.end() || Stepped) {
        return resolve(last);
    }
    // With keys at 0.1 and 0.3, a time of 0.2 gives 0.5. The easing is that of the key being
    // approached.
    const float progress = (time - last.Time) / (next->Time - last.Time);
    return tween::Value::Mix(resolve(last), resolve(*next), Eased(next->Ease, progress));
}

Clip& Clip::Add(Track track) {
    // Sample relies on both: it reads the first key unchecked and searches by time.
    if (track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &Keyframe::Time)) {
        throw ArgumentError("A track of " + track.Property.Name + " needs keys in order of time");
    }
    // Has to read the keys before the track is moved away.
    Lasting(track.Keys.back().Time);
    _tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::Animate(tween::Property property, Keyframes keys) {
    return Add({std::move(property), std::move(keys)});
}

Clip& Clip::Offset(tween::Property property, Keyframes keys) {
    return Add({.Property = std::move(property), .Keys = std::move(keys), .Relative = true});
}

Clip& Clip::Scale(Node& node, Keyframes keys) {
    return Animate(property::LocalScale(node), std::move(keys));
}

Clip& Clip::Move(Node& node, Keyframes keys) {
    return Offset(property::LocalPosition(node), std::move(keys));
}

Clip& Clip::MoveX(Node& node, const Keyframes& keys) {
    return Move(node, Along({1, 0, 0}, keys));
}

Clip& Clip::MoveY(Node& node, const Keyframes& keys) {
    return Move(node, Along({0, 1, 0}, keys));
}

Clip& Clip::Rotate(Node& node, const Keyframes& keys) {
    return Offset(property::LocalRotation(node), Along({0, 0, 1}, keys));
}

Clip& Clip::Active(Node& node, Keyframes keys) {
    return Add({.Property = property::Active(node), .Keys = std::move(keys), .Stepped = true});
}

Clip& Clip::Fade(ui::Graphic& graphic, Keyframes keys) {
    return Animate(property::Alpha(graphic), std::move(keys));
}

Clip& Clip::Fade(ui::CanvasGroup& group, Keyframes keys) {
    return Animate(property::Alpha(group), std::move(keys));
}

Clip& Clip::Tint(ui::Graphic& graphic, Keyframes keys) {
    return Animate(property::Tint(graphic), std::move(keys));
}

Clip& Clip::Event(float time, Action callback) {
    // Events at the same time keep the order in which they were added.
    const auto place = std::ranges::upper_bound(_events, time, {}, &TimedEvent::Time);
    _events.insert(place, {time, std::move(callback)});
    return Lasting(time);
}

Clip& Clip::Loop() {
    _looping = true;
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    // Only ever lengthens: after a track that ends at 0.3, asking for 0.2 leaves 0.3.
    _length = std::max(_length, seconds);
    return *this;
}

} // namespace engine
