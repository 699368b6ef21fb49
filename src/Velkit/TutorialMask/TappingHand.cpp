/*
 * Builds a hidden hand with a ripple ring, and animates them as an endless tap. Create stores the
 * two durations that Tap later waits on, so they set the rhythm. Tap uses unscaled tweens and real
 * seconds throughout, so it keeps moving when game time is slowed or stopped.
 */
#include "Velkit/TutorialMask/TappingHand.h"

#include "Velkit/UI/Widgets.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float HandSize = 300;
constexpr Vec2 Fingertip{0.4f, 0.96f};
constexpr float StrokeSeconds = 0.14f;

} // namespace

ui::Node& TappingHand::Create(Node& parent, float upSeconds, float downSeconds) {
    return parent.BuildChild<ui::Node>("Hands", [&](ui::Node& node) {
        auto& hand = node.Hidden().Add<TappingHand>();
        hand._upSeconds = upSeconds;
        hand._downSeconds = downSeconds;
        hand._ripple = ui::AddImage(node, "common/ring", {.Tint = Color::Hex(0x5B9BFF)}).Size(220);
        // Invisible until the first press fades it from full.
        hand._ripple->Group().SetAlpha(0);
        // It reaches in from the lower right.
        hand._hand = widgets::Picture(node, "common/hand", HandSize).Turned(38);
        // Scaling and turning happen about the pivot, so the fingertip stays on its spot while the
        // hand shrinks and grows.
        hand._hand->SetPivot(Fingertip);
    });
}

Routine TappingHand::Tap() {
    for (;;) {
        // The lift takes 0.28 seconds, but the wait below is _upSeconds counted from its start. A
        // shorter _upSeconds begins the press before the lift has ended.
        tween::Scale(_hand, 1.08f, StrokeSeconds * 2).Unscaled();
        tween::AnchoredMove(_hand, {36, -24}, StrokeSeconds * 2).Unscaled();
        co_await RealSeconds(_upSeconds);

        tween::Scale(_hand, 0.9f, StrokeSeconds).Unscaled();
        tween::AnchoredMove(_hand, {0, 0}, StrokeSeconds).Unscaled();
        // The ring grows and fades over the whole of _downSeconds, so it is gone when the next
        // lift begins.
        tween::Scale(_ripple, 1, _downSeconds).From(0.2f).Unscaled();
        tween::Fade(_ripple->Group(), 0, _downSeconds).From(1.0f).Ease(Ease::InQuad).Unscaled();
        co_await RealSeconds(_downSeconds);
    }
}

} // namespace velkit
