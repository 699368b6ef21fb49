/*
 * Shows a tutorial mask in two stages: the hole shrinks onto its target, and only then does a hand
 * or a swinging arrow appear. The hand overloads and ShowTutorialWithArrow set positions and then
 * go through CloseIn, which first clears whatever an earlier call left. HideTutorial clears the
 * same things and switches the container off.
 */
#include "Velkit/TutorialMask/BaseTutorialMask.h"

#include "engine/ui/UiTweens.h"
#include "puzzle/contracts/UIBlockerHandler.h"

namespace velkit {
namespace {

/// The hole begins wider than the screen.
constexpr float OpenScale = 10;

} // namespace

void BaseTutorialMask::ShowTutorial(Vec2 maskPosition, Vec2 handOffset, Vec3 scale, float duration, bool showHand) {
    BackgroundSoftMaskTrasform->SetAnchoredPosition(maskPosition);
    // The offset is added to the target's position, so the hand container and the mask need the
    // same anchoring to line up.
    HandsContainer->SetAnchoredPosition(maskPosition + handOffset);
    ShowTutorial(scale, duration, showHand);
}

void BaseTutorialMask::ShowTutorial(Vec3 scale, float duration, bool showHand) {
    CloseIn(scale, duration, [this, showHand] {
        if (showHand) {
            HandsContainer->SetActive(true);
            // The blocker tag goes only when the hand appears. With showHand false this class
            // leaves it in place, and removing it is up to the caller.
            puzzle::UIBlockerHandler::RemoveTag(puzzle::UIBlockerTag::BoosterTutorial);
        }
    });
}

void BaseTutorialMask::ShowTutorial(Vec2 maskPosition, float duration, bool showHand, float scale, float handPosition,
                                    Vec2 handOffset) {
    HandsContainer->SetLocalScale(HandsContainer->LocalScale() * Vec3(handPosition, 1, 1));
    ShowTutorial(maskPosition, handOffset, Vec3(scale), duration, showHand);
}

void BaseTutorialMask::ShowTutorialWithArrow(Vec2 maskPosition, Vec2 arrowOffset, Vec3 scale, float duration) {
    BackgroundSoftMaskTrasform->SetAnchoredPosition(maskPosition);
    ArrowContainer->SetAnchoredPosition(maskPosition + arrowOffset);
    // An arrow to the right of its target is mirrored: an x offset of 40 gives a scale of -1,
    // while 0 or -40 gives 1.
    ArrowContainer->SetLocalScale({arrowOffset.x > 0 ? -1 : 1, 1, 1});
    CloseIn(scale, duration, [this] { _arrowRoutine = StartRoutine(SwingArrow()); });
}

void BaseTutorialMask::HideTutorial() {
    Container->SetActive(false);
    StopPointing();
    _isTutorialActive = false;
}

void BaseTutorialMask::CloseIn(Vec3 scale, float duration, Action onClosedIn) {
    // Must come before the new tween: it resets the scope that is about to own that tween, and
    // hides a hand or arrow still showing from the last call.
    StopPointing();
    Container->SetActive(true);
    tween::Scale(BackgroundSoftMaskFrameTransform, scale, duration)
        .From(OpenScale)
        .Owner(_showing)
        .OnComplete(std::move(onClosedIn));
    _isTutorialActive = true;
}

void BaseTutorialMask::StopPointing() {
    _showing.Reset();
    HandsContainer->SetActive(false);
    StopArrowRoutine();
}

void BaseTutorialMask::StopArrowRoutine() {
    // The arrow stays where it was stopped, and the next swing is measured from there.
    _arrowRoutine.Stop();
    _arrowRoutine = {};
    // Stopping the routine only prevents further swings. The move it last began is a separate
    // tween and has to be killed as well.
    tween::Kill(*Arrow);
    ArrowContainer->SetActive(false);
    Arrow->SetActive(false);
}

Routine BaseTutorialMask::SwingArrow() {
    ArrowContainer->SetActive(true);
    Arrow->SetActive(true);
    const float start = Arrow->AnchoredPosition().x;
    // Runs until StopArrowRoutine ends it. From a start of 100 and a distance of 20, the arrow
    // goes to 120, then 80, then 120 again. The first move covers half the distance of the later
    // ones in the same time.
    while (true) {
        tween::AnchoredMoveX(Arrow, start + ArrowMoveDistance, ArrowSwingSeconds).Ease(Ease::InOutSine);
        co_await Seconds(ArrowSwingSeconds);
        tween::AnchoredMoveX(Arrow, start - ArrowMoveDistance, ArrowSwingSeconds).Ease(Ease::InOutSine);
        co_await Seconds(ArrowSwingSeconds);
    }
}

} // namespace velkit
