#pragma once

#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// The speech bubble over a level or a gate.
class SagaInfoBubble : public Component {
public:
    /// Its notch points at that height over the cell's middle.
    static SagaInfoBubble& Create(Node& cell, float height);

    explicit SagaInfoBubble(SpeechBubble& bubble) : _bubble(bubble) {}

    void Open(const TextData& text, bool autoHide);
    /// Closes a bubble that would stay.
    void Close();
    /// Takes it away at once.
    void Reset();

private:
    SpeechBubble& _bubble;
    tween::Sequence _infoSequence;
    bool _canHideInfoView = false;
};

} // namespace velkit
