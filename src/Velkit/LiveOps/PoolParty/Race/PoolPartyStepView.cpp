/*
 * Builds the three clips of a stone, two idle bobs that differ in phase and pace and one sinking,
 * and leaves it to `Reset` and the "Down" trigger to play them.
 */
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyStepView.h"

#include "engine/ui/CanvasGroup.h"

namespace velkit {

PoolPartyStepView::PoolPartyStepView(ui::Node& raft, Vec3 stepPosition, poolparty::Direction direction,
                                     std::vector<Vec3> fallPoints)
    : _tileDirection(direction), _stepPosition(stepPosition), _fallPoints(std::move(fallPoints)) {
    const auto bob = [&raft](float height, float seconds) {
        return Clip().MoveY(raft, {{0, height}, {seconds / 2, -height}, {seconds, height}}).Loop();
    };
    // A short lift of 14 comes before the drop to -70, and the fading waits until 0.3 seconds,
    // when the fall has begun.
    const Clip sink = Clip()
                          .MoveY(raft, {{0, 0}, {0.15f, 14}, {0.9f, -70, Ease::InQuad}})
                          .Scale(raft, {{0, 1}, {0.15f, 1.05f}, {0.9f, 0.7f, Ease::InQuad}})
                          .Fade(raft.Group(), {{0.3f, 1}, {0.9f, 0}});
    _animator =
        raft.Add<Animator>().AddState("Idle1", bob(5, 2.6f)).AddState("Idle2", bob(-5, 3.2f)).AddState("Down", sink);
}

void PoolPartyStepView::Reset() {
    _animator->Play(Rng().Range(0, 2) == 0 ? "Idle1" : "Idle2");
}

} // namespace velkit
