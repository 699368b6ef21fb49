#pragma once

#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Tween.h"

namespace velkit {

NAMED_ENUM(FloaterViewReason, None, StartPoint, Players, Waypoint, Reward);
/// Where on the bubble its notch is. `InvertCenter` is on top, so that the bubble hangs below its target.
NAMED_ENUM(FloaterNotchPosition, Center, Left, Right, InvertCenter);

/// The speech bubble that explains one part of the race screen.
class PoolPartyEventFloater : public Component {
public:
    static PoolPartyEventFloater& Create(ui::Node& parent);

    void Initialize(int participantsCount) { _participantsCount = participantsCount; }
    /// Asked for the rectangle that it already points at, it hides instead.
    void Show(FloaterViewReason reason, ui::Node& rect, FloaterNotchPosition notchPosition, bool autoHide);
    void Hide();

private:
    void SetupUI(FloaterNotchPosition notchPosition);
    TextData TextFor(FloaterViewReason reason) const;

    /// A point at the tip of the notch, out of which the bubble grows.
    Ref<ui::Node> _containerRect;
    Ref<SpeechBubble> _bubble;
    Ref<ui::Node> _currentShowRect;
    Tween _hideTween;
    int _participantsCount = 0;
};

/// Has a tap on its button open the bubble for two seconds.
class PoolPartyFloaterButton : public Component {
public:
    PoolPartyFloaterButton(ui::Button& button, PoolPartyEventFloater& floater, FloaterViewReason reason,
                           FloaterNotchPosition notch);
};

} // namespace velkit
