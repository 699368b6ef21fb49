#include "Velkit/Meta/Saga/Map/SagaInfoBubble.h"

#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float ScaleSeconds = 0.3f;
constexpr float ReadingSeconds = 0.8f;

Tween Shrink(Node& bubble) {
    return tween::Scale(bubble, 0, ScaleSeconds).Ease(Ease::InBack).OnComplete([&bubble] { bubble.SetActive(false); });
}

} // namespace

SagaInfoBubble& SagaInfoBubble::Create(Node& cell, float height) {
    auto& bubble = widgets::Bubble(cell, "", 760).At(Anchor::Center, {0, height}, Anchor::Bottom).Hidden();
    return bubble.Add<SagaInfoBubble>(bubble);
}

void SagaInfoBubble::Open(const TextData& text, bool autoHide) {
    Reset();
    _bubble.Label->SetTextData(text);
    _bubble.Scaled(0).SetActive(true);
    _infoSequence = tween::Sequence(*this).Append(tween::Scale(_bubble, 1, ScaleSeconds).Ease(Ease::OutBack));
    if (autoHide) {
        _infoSequence.AppendInterval(ReadingSeconds).Append(Shrink(_bubble));
    }
    _canHideInfoView = !autoHide;
}

void SagaInfoBubble::Close() {
    if (std::exchange(_canHideInfoView, false)) {
        _infoSequence.Kill();
        _infoSequence = tween::Sequence(*this).Append(Shrink(_bubble));
    }
}

void SagaInfoBubble::Reset() {
    _infoSequence.Kill();
    _canHideInfoView = false;
    _bubble.SetActive(false);
}

} // namespace velkit
