#pragma once

#include "engine/animation/Clip.h"

#include <vector>

namespace engine {

/// The properties an animator is driving, with the values they rest at. What one clip moved and the
/// next does not mention goes back to rest, so no clip has to undo another.
class Pose {
public:
    /// Takes up the clip's properties, and notes the values to blend away from.
    void Enter(const Clip& clip);

    /// Shows the clip at a time, `weight` (0 to 1) of the way from the values at `Enter`.
    void Show(const Clip& clip, float time, float weight);

    /// Puts everything back to rest and lets go of it.
    void Release();

private:
    struct Driven {
        tween::Property Property;
        tween::Value Rest;
        tween::Value BlendFrom;
        tween::Value Asked;
        /// As last left, to notice when something else has moved it.
        tween::Value Shown;
        bool Relative = false;
        bool Mentioned = true;

        void FollowOutsideChanges();
    };

    std::vector<Driven> _driven;
};

} // namespace engine
