#pragma once

#include "Velkit/Kit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace velkit {

/// A screen that steps aside while the player looks at the board.
class IHoldToSeeBoard {
public:
    virtual ~IHoldToSeeBoard() = default;

    virtual void OnHold() = 0;
    virtual void OnRelease() = 0;
    /// The finger lifted before it counted as a hold.
    virtual void Reset() = 0;
};

/// Tells a hold on its node from a tap.
class HoldToSeeBoard : public Component, public ui::PointerHandler {
public:
    /// `prompt` is shown whenever the area is.
    HoldToSeeBoard(Node& prompt, float holdThresholdSeconds) : _prompt(prompt), _holdThreshold(holdThresholdSeconds) {}

    void Initialize(IHoldToSeeBoard& holdToSeeBoard) { _holdToSeeBoard = holdToSeeBoard; }
    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

private:
    void OnEnable() override { _prompt->SetActive(true); }
    void OnDisable() override;

    Ref<Node> _prompt;
    float _holdThreshold;
    Ref<IHoldToSeeBoard> _holdToSeeBoard;
    Tween _wait;
    bool _isHeld = false;
};

} // namespace velkit
