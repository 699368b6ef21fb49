#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// The bubble over the object being bought, which says how much of it is paid. It rides between the object's two
/// bubble anchors as the price is paid, and follows them as the world sways.
class MetaProgressBubble : public Component {
public:
    /// Made in `parent`, a box over the world, hidden.
    static MetaProgressBubble& Create(ui::Node& parent);

    void Show(float progress, Node& newParent, Node* endPoint, int alignmentId);
    void Hide();

    Ref<ui::Node> CanvasTransform;
    Ref<AdaptiveText> CountRemainingText;
    Ref<SpeechBubble> BubbleImage;

protected:
    void OnLateUpdate() override;

private:
    void Place();

    Ref<Node> _anchor;
    Ref<Node> _endPoint;
    float _progress = 0;
};

} // namespace velkit
