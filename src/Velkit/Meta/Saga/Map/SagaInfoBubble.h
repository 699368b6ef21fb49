#pragma once

#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// The speech bubble over a level or a gate.
class SagaInfoBubble : public Component {
public:
    /// How long it takes to grow, and to shrink away.
    static constexpr float ScaleSeconds = 0.3f;
    /// How long a bubble that hides itself stays whole before it shrinks.
    static constexpr float ReadingSeconds = 0.8f;

    /// Its notch points at that height over the cell's middle.
    static SagaInfoBubble& Create(Node& cell, float height);

    SagaInfoBubble(SpeechBubble& bubble, float height) : _bubble(bubble), _height(height) {}

    /// Below the cell, it hangs as far under its middle and points up, for a cell so high that a bubble over it
    /// would leave the screen. Its cell is then drawn over the cells below until it has gone.
    void Open(const TextData& text, bool autoHide, bool isBelow = false);
    /// Closes a bubble that would stay.
    void Close();
    /// Takes it away at once.
    void Reset();

private:
    void PlaceAt(bool isBelow);
    /// Puts the cell back in its place among the cells.
    void LowerCell();

    SpeechBubble& _bubble;
    float _height = 0;
    /// Where the cell stood among the cells before it was raised over them; -1 when it was not.
    int _cellSiblingIndex = -1;
    tween::Sequence _infoSequence;
    bool _canHideInfoView = false;
};

} // namespace velkit
