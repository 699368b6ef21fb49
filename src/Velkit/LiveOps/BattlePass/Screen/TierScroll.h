#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/scroll/ScrollArea.h"

namespace velkit {

/// Moves the column of tiers. A finger on the column ends whatever move is under way or waiting.
class TierScroll : public Component {
public:
    explicit TierScroll(ui::ScrollArea& scroller);

    void SetLastTier(int lastTier) { _lastTier = lastTier; }
    void SnapToTier(int tier);
    /// `tier` may lie between two. Does nothing when it is already about there.
    void ScrollToTier(float tier, float delay, float duration, Ease ease);
    /// Sweeps in from most of a screen away.
    void AnimateToTier(int tier);

private:
    void OnDisable() override { _move.Kill(); }
    /// The offset that puts a tier in the middle of the view.
    float OffsetOf(float tier);
    Tween MoveTo(float offset, float duration);

    ui::ScrollArea& _scroller;
    int _lastTier = 0;
    Tween _move;
};

} // namespace velkit
