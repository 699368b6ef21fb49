#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace velkit {

/// Keeps a node a little smaller while a finger is on it.
class ButtonHold : public Component, public ui::PointerHandler {
public:
    /// What is squashed, unless `UseCurrentRect` is set.
    Ref<Node> Container;
    float DownScaleOffset = 0.06f;
    float Duration = 0.08f;
    bool UseCurrentRect = true;

    void OnPointerDown(const ui::PointerEvent&) override { ScaleTo(_scale - DownScaleOffset); }
    void OnPointerUp(const ui::PointerEvent&) override { ScaleTo(_scale); }

protected:
    void OnCreate() override;

private:
    void ScaleTo(Vec3 scale);

    Vec3 _scale{1};
    Tween _tween;
};

/// A deeper squash, of a given node: for pictures and small round buttons.
class TouchImpact : public ButtonHold {
public:
    explicit TouchImpact(Node& container, float downScaleOffset = 0.1f, float duration = 0.1f);
};

} // namespace velkit
