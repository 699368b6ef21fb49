#pragma once

#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Tween.h"

namespace velkit {

/// Where the notch sits on the bubble's lower edge; or, inverted, on its upper edge, with the bubble below the source.
NAMED_ENUM(FloaterNotchPosition, Center, Left, Right, InvertCenter);

/// A speech bubble beside something that was tapped. Tapping the same thing again closes it.
class FloaterView : public Component {
public:
    explicit FloaterView(SpeechBubble& bubble) : _bubble(bubble) {}

    void Initialize() { Hide(); }
    void Show(const TextData& info, Node& source, FloaterNotchPosition notchPosition, bool autoHide);
    void Hide();
    void SetupText(const TextData& info) { _bubble->Label->SetTextData(info); }

    /// How long a bubble shown with `autoHide` stays.
    static constexpr float AutoHideSeconds = 2;

    /// From the source's centre to the bubble's edge, when it is below the source and when above.
    float TopOffset = -160;
    float BottomOffset = 160;

private:
    void Place(const Node& source, FloaterNotchPosition notchPosition);

    Ref<SpeechBubble> _bubble;
    Ref<Node> _currentShowRect;
    Tween _popTween;
    Tween _hideTween;
};

namespace widgets {

/// Hidden until its `Show`. Add it last, to a parent that covers whatever it may point at.
FloaterView& Tooltip(Node& parent, float width = 800);

} // namespace widgets
} // namespace velkit
