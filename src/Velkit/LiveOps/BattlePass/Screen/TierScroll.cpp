#include "Velkit/LiveOps/BattlePass/Screen/TierScroll.h"

#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float NearEnough = 40;
/// As a share of the view's height.
constexpr float SweepDistance = 0.8f;

} // namespace

TierScroll::TierScroll(ui::ScrollArea& scroller) : _scroller(scroller) {
    scroller.OnDragBegan.Subscribe(*this, [this] { _move.Kill(); });
}

float TierScroll::OffsetOf(float tier) {
    const auto& configs = BattlePassViewConfigs::Get();
    _scroller.UpdateLayout();
    const float bank = tier >= _lastTier - 0.5f ? configs.BankHeight : 0;
    const float centre = configs.TicketsHeight + configs.TierHeight * (tier + 0.5f) + bank;
    return Clamp(centre - _scroller.Height() / 2, 0.0f, _scroller.MaxOffset());
}

Tween TierScroll::MoveTo(float offset, float duration) {
    _move.Kill();
    _move = tween::AnchoredMoveY(_scroller.Content(), offset, duration).OnStart([this] { _scroller.StopMovement(); });
    return _move;
}

void TierScroll::SnapToTier(int tier) {
    _move.Kill();
    _scroller.SetOffset(OffsetOf(tier));
}

void TierScroll::ScrollToTier(float tier, float delay, float duration, Ease ease) {
    const float end = OffsetOf(tier);
    if (std::abs(end - _scroller.Offset()) >= NearEnough) {
        MoveTo(end, duration).Delay(delay).Ease(ease);
    }
}

void TierScroll::AnimateToTier(int tier) {
    const auto& configs = BattlePassViewConfigs::Get();
    // Its end counts the whole tier and leaves out the tickets' strip, so the row comes to rest a little below the
    // middle of the view, where the other moves centre it.
    _scroller.UpdateLayout();
    const float bank = tier == _lastTier ? configs.BankHeight : 0;
    const float foot = configs.TierHeight * static_cast<float>(tier + 1) + bank;
    const float end = Clamp(foot - _scroller.Height() / 2, 0.0f, _scroller.MaxOffset());
    const float sweep = SweepDistance * _scroller.Height();
    _scroller.SetOffset(tier > _lastTier / 2 ? end - sweep : end + sweep);
    MoveTo(end, sweep * configs.InitalTierScrollDuration).Ease(configs.InitialTierScrollEase);
}

} // namespace velkit
