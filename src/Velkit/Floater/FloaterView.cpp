/*
 * Opens a bubble at a source node, points its notch at it and closes it again. `_currentShowRect`
 * remembers the source while the bubble is open, which is how `Show` tells a repeated tap from a
 * new one.
 */
#include "Velkit/Floater/FloaterView.h"

#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

/// Where the notch is, as a fraction of the bubble.
std::optional<Vec2> NotchPoint(FloaterNotchPosition position) {
    switch (position) {
    case FloaterNotchPosition::Center:
        return Vec2(0.5f, 0);
    case FloaterNotchPosition::Left:
        return Vec2(0.16f, 0);
    case FloaterNotchPosition::Right:
        return Vec2(0.84f, 0);
    case FloaterNotchPosition::InvertCenter:
        return Vec2(0.5f, 1);
    }
    return std::nullopt;
}

} // namespace

void FloaterView::Show(const TextData& info, Node& source, FloaterNotchPosition notchPosition, bool autoHide) {
    // A repeated tap ends here, so a new text or notch position passed with it is not applied.
    if (_currentShowRect.Get() == &source) {
        Hide();
        return;
    }
    _currentShowRect = source;
    SetupText(info);
    Place(source, notchPosition);
    _bubble->SetActive(true);
    _popTween.Kill();
    _popTween = tween::Scale(_bubble, 1, 0.2f).From(0.0f).Ease(Ease::OutBack);
    if (autoHide) {
        _hideTween.Kill();
        _hideTween = tween::DelayedCall(*this, AutoHideSeconds, [this] { Hide(); });
    }
}

void FloaterView::Hide() {
    _currentShowRect = nullptr;
    _bubble->SetActive(false);
}

void FloaterView::Place(const Node& source, FloaterNotchPosition notchPosition) {
    // A value outside the enum leaves the bubble where it last was, though `Show` still opens it.
    const std::optional<Vec2> point = NotchPoint(notchPosition);
    if (!point) {
        Log::Warning("Unhandled notch position: {}", static_cast<int>(notchPosition));
        return;
    }
    const bool isInverted = notchPosition == FloaterNotchPosition::InvertCenter;
    ui::Node& notch = *_bubble->Notch;
    notch.SetAnchors(*point, *point);
    notch.SetAnchoredPosition({0, isInverted ? 18 : -8});
    notch.SetLocalEuler({0, 0, isInverted ? 180 : 0});

    // It grows out of its notch.
    _bubble->SetPivot(*point);
    // The source may sit under another parent, so its position is first converted to the space of
    // the bubble's parent. A source at (100, 300) there puts the pivot at (100, 460), or at (100,
    // 140) when inverted, with the default offsets. With `Left` and a width of 800, the bubble
    // reaches 128 to the left of the source and 672 to the right.
    const Vec2 sourcePoint(_bubble->Parent()->ToLocal(source.Position()));
    _bubble->SetLocalPosition({sourcePoint + Vec2(0, isInverted ? TopOffset : BottomOffset), 0});
}

FloaterView& widgets::Tooltip(Node& parent, float width) {
    SpeechBubble& bubble = Bubble(parent, "", width).Named("Tooltip").At(0, 0).Hidden();
    return bubble.Add<FloaterView>(bubble);
}

} // namespace velkit
