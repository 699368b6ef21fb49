/*
 * Places a speech bubble above or below its cell and grows and shrinks it. Open begins with Reset,
 * so one sequence runs at a time and a raised cell is back in its place before its index is read
 * again. A bubble opened with autoHide leaves by itself; any other waits for Close.
 */
#include "Velkit/Meta/Saga/Map/SagaInfoBubble.h"

#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

/// How far the notch reaches out of the bubble's edge.
constexpr float NotchReach = 8;
constexpr float FlippedNotchReach = 18;

Tween Shrink(Node& bubble) {
    return tween::Scale(bubble, 0, SagaInfoBubble::ScaleSeconds).Ease(Ease::InBack).OnComplete([&bubble] {
        bubble.SetActive(false);
    });
}

} // namespace

SagaInfoBubble& SagaInfoBubble::Create(Node& cell, float height) {
    auto& bubble = widgets::Bubble(cell, "", 760).Hidden();
    auto& info = bubble.Add<SagaInfoBubble>(bubble, height);
    info.PlaceAt(false);
    return info;
}

// With a height of 250 the bubble's bottom edge sits 250 above the cell's middle, or its top edge
// 250 under it.
void SagaInfoBubble::PlaceAt(bool isBelow) {
    // It grows out of its notch.
    _bubble.At(Anchor::Center, {0, isBelow ? -_height : _height}, isBelow ? Anchor::Top : Anchor::Bottom);
    _bubble.Notch->At(isBelow ? Anchor::Top : Anchor::Bottom, {0, isBelow ? FlippedNotchReach : -NotchReach},
                      Anchor::Center);
    _bubble.Notch->SetLocalEuler({0, 0, isBelow ? 180.0f : 0.0f});
}

void SagaInfoBubble::Open(const TextData& text, bool autoHide, bool isBelow) {
    Reset();
    PlaceAt(isBelow);
    if (isBelow) {
        // Over the cells below, which are drawn after it.
        Node& cell = *_bubble.Parent();
        // Read before the move to the end, which changes it.
        _cellSiblingIndex = cell.SiblingIndex();
        cell.SetAsLastSibling();
    }
    _bubble.Label->SetTextData(text);
    _bubble.Scaled(0).SetActive(true);
    _infoSequence = tween::Sequence(*this).Append(tween::Scale(_bubble, 1, ScaleSeconds).Ease(Ease::OutBack));
    if (autoHide) {
        // Such a bubble lasts 0.3 + 0.8 + 0.3 = 1.4 s. The cell is lowered last, so the bubble
        // stays on top while it shrinks.
        _infoSequence.AppendInterval(ReadingSeconds).Append(Shrink(_bubble)).AppendCallback([this] { LowerCell(); });
    }
    _canHideInfoView = !autoHide;
}

void SagaInfoBubble::Close() {
    // Does nothing for a bubble that hides itself, or on a second call, which would restart the
    // shrinking.
    if (std::exchange(_canHideInfoView, false)) {
        _infoSequence.Kill();
        _infoSequence = tween::Sequence(*this).Append(Shrink(_bubble)).AppendCallback([this] { LowerCell(); });
    }
}

void SagaInfoBubble::Reset() {
    _infoSequence.Kill();
    _canHideInfoView = false;
    _bubble.SetActive(false);
    LowerCell();
}

void SagaInfoBubble::LowerCell() {
    // The index doubles as the flag: -1 means that the cell was not raised, so repeated calls
    // change nothing.
    if (_cellSiblingIndex >= 0) {
        _bubble.Parent()->SetSiblingIndex(std::exchange(_cellSiblingIndex, -1));
    }
}

} // namespace velkit
