#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Node.h"

namespace velkit {

/// Closes a hole in on a target, and then taps or points at it. Positions are anchored positions.
class BaseTutorialMask : public Component {
public:
    virtual void Initialize() { HideTutorial(); }

    virtual void ShowTutorial(Vec2 maskPosition, Vec2 handOffset, Vec3 scale, float duration, bool showHand);
    /// With the hole and the hand where they are.
    void ShowTutorial(Vec3 scale, float duration, bool showHand);
    /// A `handPosition` of -1 mirrors the hand.
    void ShowTutorial(Vec2 maskPosition, float duration, bool showHand, float scale, float handPosition,
                      Vec2 handOffset);
    void ShowTutorialWithArrow(Vec2 maskPosition, Vec2 arrowOffset, Vec3 scale, float duration);
    void HideTutorial();
    void TutorialCompleted() { HideTutorial(); }

    bool IsTutorialActive() const { return _isTutorialActive; }
    Vec3 MaskPosition() const { return BackgroundSoftMaskTrasform->LocalPosition(); }
    Vec2 MaskAnchoredPosition() const { return BackgroundSoftMaskTrasform->AnchoredPosition(); }

    /// The hole's place, and its size.
    Ref<ui::Node> BackgroundSoftMaskTrasform;
    Ref<ui::Node> BackgroundSoftMaskFrameTransform;
    Ref<ui::Node> Container;
    Ref<ui::Node> HandsContainer;
    Ref<ui::Node> ArrowContainer;
    Ref<ui::Node> Arrow;
    float ArrowMoveDistance = 20;
    /// How long the arrow takes to swing from one side to the other.
    static constexpr float ArrowSwingSeconds = 0.5f;

private:
    void CloseIn(Vec3 scale, float duration, Action onClosedIn);
    void StopPointing();
    void StopArrowRoutine();
    /// Swings the arrow to either side of where it stands when it starts.
    Routine SwingArrow();

    /// Owns the hole's tween.
    Scope _showing;
    RoutineHandle _arrowRoutine;
    bool _isTutorialActive = false;
};

} // namespace velkit
