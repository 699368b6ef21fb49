/*
 * Keeps a percentage bubble over a point in the world. `Show` stores the anchors and the progress,
 * sets the text and places the bubble at once; after that each late update places it again while
 * it is visible, so it follows anchors that move. Without an end point it stays at the start
 * anchor.
 */
#include "Velkit/Meta/World/MetaProgressBubble.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float Width = 300;
/// Where the notch points for each alignment: under the middle, the left, the right, or over the middle.
constexpr float NotchShift[] = {0, -90, 90, 0};

} // namespace

MetaProgressBubble& MetaProgressBubble::Create(ui::Node& parent) {
    return Instantiate<MetaProgressBubble, ui::Node>(parent, "ProgressBubble",
                                                     [](ui::Node& root, MetaProgressBubble& bubble) {
                                                         // The pivot at the bottom makes the root's lower
                                                         // edge, not its centre, sit on the point that
                                                         // `Place` works out.
                                                         root.Size(Width, 160).PivotAt(Anchor::Bottom).Hidden();
                                                         SpeechBubble& speech = widgets::Bubble(root, "0%", Width);
                                                         speech.At(Anchor::Bottom, {0, 40});
                                                         bubble.CanvasTransform = root;
                                                         bubble.BubbleImage = speech;
                                                         bubble.CountRemainingText = speech.Label;
                                                     });
}

void MetaProgressBubble::Show(float progress, Node& newParent, Node* endPoint, int alignmentId) {
    // The notch is set only when the anchor changes, so a new `alignmentId` for the same anchor
    // has no effect.
    if (_anchor.Get() != &newParent) {
        _anchor = newParent;
        const int alignment = std::clamp(alignmentId, 0, 3);
        BubbleImage->Notch->SetLocalPosition({NotchShift[alignment], BubbleImage->Notch->LocalPosition().y, 0});
        BubbleImage->Notch->SetLocalEuler({0, 0, alignment == 3 ? 180.0f : 0.0f});
    }
    _endPoint = endPoint ? Ref<Node>(*endPoint) : Ref<Node>();
    _progress = Clamp01(progress);
    // Rounded to the nearest whole number: 0.456 shows as 46%, and 0.996 already reads 100% though
    // the price is not fully paid.
    CountRemainingText->SetText(fmt::format("{}%", static_cast<int>(std::nearbyint(progress * 100))));
    CanvasTransform->SetActive(true);
    Place();
}

void MetaProgressBubble::Hide() {
    CanvasTransform->SetActive(false);
}

void MetaProgressBubble::OnLateUpdate() {
    if (CanvasTransform->IsActiveInHierarchy()) {
        Place();
    }
}

void MetaProgressBubble::Place() {
    // The world it stood over has been replaced.
    if (!_anchor) {
        Hide();
        return;
    }
    const Vec3 start = _anchor->Position();
    // With the anchors 2 units apart and a progress of 0.25, the bubble stands 0.5 units from the
    // start.
    const Vec3 point = _endPoint ? Lerp(start, _endPoint->Position(), _progress) : start;
    const Vec3 local = CanvasTransform->Parent()->ToLocal(point);
    CanvasTransform->SetAnchoredPosition({local.x, local.y});
}

} // namespace velkit
