#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace velkit {

/// Dips a node's scale, swings it past its size and settles it.
class ScalePunch : public Component, public ui::PointerHandler {
public:
    /// What is scaled; when empty, the component's own node.
    Ref<Node> Transform;
    bool UseCurrentTransform = true;

protected:
    void OnStart() override;
    void OnDisable() override { _sequence.Kill(); }

    /// Does nothing while a punch is playing.
    void Punch();
    void Settle();

private:
    float _scale = 0.06f;
    float _scaleInTime = 0.1f;
    float _scaleOutTime = 0.2f;
    float _scaleBackTime = 0.2f;
    float _originalScale = 1;
    tween::Sequence _sequence;
    bool _isPlaying = false;
    Ref<Node> _transform;
};

/// Punches as the finger lands.
class ButtonClick : public ScalePunch {
public:
    void OnPointerDown(const ui::PointerEvent&) override { Punch(); }
    void OnPointerUp(const ui::PointerEvent&) override { Settle(); }
};

/// Punches on a click only, so that scrolling a list leaves its items still.
class ScrollItemButtonClick : public ScalePunch {
public:
    void OnPointerClick(const ui::PointerEvent&) override { Punch(); }
};

} // namespace velkit
