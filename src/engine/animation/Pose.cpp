#include "engine/animation/Pose.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSame(const tween::Property& a, const tween::Property& b) {
    return a.Target == b.Target && a.Name == b.Name;
}

} // namespace

// A layout may place a node while a clip is moving it; the new place is then where it rests.
void Pose::Driven::FollowOutsideChanges() {
    if (!Relative) {
        return;
    }
    const tween::Value now = Property.Get();
    for (std::size_t i = 0; i < now.Channels.size(); ++i) {
        if (now.Channels[i] != Shown.Channels[i]) {
            Rest.Channels[i] = BlendFrom.Channels[i] = now.Channels[i];
        }
    }
}

void Pose::Enter(const Clip& clip) {
    std::erase_if(_driven, [](const Driven& driven) { return !driven.Property.Target; });
    for (const Clip::Track& track : clip.Tracks()) {
        const auto same = [&](const Driven& driven) { return IsSame(driven.Property, track.Property); };
        if (track.Property.Target && std::ranges::none_of(_driven, same)) {
            const tween::Value now = track.Property.Get();
            _driven.push_back({track.Property, now, now, now, now, track.Relative});
        }
    }
    for (Driven& driven : _driven) {
        // An offset starts from what was asked for, which for angles is not what reads back.
        if (!driven.Relative) {
            driven.Asked = driven.Property.Get();
        }
        driven.BlendFrom = driven.Asked;
    }
}

void Pose::Show(const Clip& clip, float time, float weight) {
    // By index, and with the setter copied: switching a node on or off may call back into the animator.
    for (std::size_t index = 0; index < _driven.size(); ++index) {
        Driven& driven = _driven[index];
        if (!driven.Property.Target) {
            continue;
        }
        driven.FollowOutsideChanges();
        tween::Value value = driven.Rest;
        driven.Mentioned = false;
        for (const Clip::Track& track : clip.Tracks()) {
            if (IsSame(track.Property, driven.Property)) {
                value = track.Sample(time, value);
                driven.Mentioned = true;
            }
        }
        driven.Asked = tween::Value::Mix(driven.BlendFrom, value, weight);
        std::function(driven.Property.Set)(tween::Value(driven.Asked));
        if (index < _driven.size() && _driven[index].Relative && _driven[index].Property.Target) {
            _driven[index].Shown = _driven[index].Property.Get();
        }
    }
    if (weight >= 1) {
        std::erase_if(_driven, [](const Driven& driven) { return !driven.Mentioned; });
    }
}

void Pose::Release() {
    for (Driven& driven : std::exchange(_driven, {})) {
        if (driven.Property.Target) {
            driven.FollowOutsideChanges();
            driven.Property.Set(driven.Rest);
        }
    }
}

} // namespace engine
