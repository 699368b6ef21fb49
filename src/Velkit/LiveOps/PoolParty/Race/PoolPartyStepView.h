#pragma once

#include "Velkit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace poolparty {
/// The way a racer faces when jumping onto a stone.
NAMED_ENUM(Direction, Left, Right);
} // namespace poolparty

/// One stepping stone of the race. Positions are in its parent's space.
class PoolPartyStepView : public Component {
public:
    /// `raft` is the picture, which bobs and sinks.
    PoolPartyStepView(ui::Node& raft, Vec3 stepPosition, poolparty::Direction direction, std::vector<Vec3> fallPoints);

    poolparty::Direction TileDirection() const { return _tileDirection; }
    /// Where its occupants stand.
    Vec3 StepPosition() const { return _stepPosition; }
    void Reset();
    void PlaySinkAnimation() { _animator->SetTrigger("Down"); }
    /// Where the next one to fall off it lands; the points take turns.
    Vec3 GetFallPoint() { return _fallPoints.at(_index++ % _fallPoints.size()); }

private:
    poolparty::Direction _tileDirection;
    Vec3 _stepPosition;
    std::vector<Vec3> _fallPoints;
    Ref<Animator> _animator;
    std::size_t _index = 0;
};

} // namespace velkit
