/*
 * Moves two groups of buttons sideways between their resting places and points 400 local units
 * away, left buttons to the left and right ones to the right. Intialize must run first, with the
 * buttons at rest, because both slide targets derive from the positions it stores. A left button
 * resting at x = -300 goes out to -700.
 */
#include "Velkit/UI/Feedback/ButtonsAnimationContoller.h"

#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float SlideDistance = 400;
constexpr float SlideSeconds = 0.4f;

} // namespace

ButtonsAnimationContoller::ButtonsAnimationContoller(const std::vector<Ref<Node>>& leftButtons,
                                                     const std::vector<Ref<Node>>& rightButtons) {
    for (const Ref<Node>& button : leftButtons) {
        _buttons.push_back({button, -SlideDistance});
    }
    for (const Ref<Node>& button : rightButtons) {
        _buttons.push_back({button, SlideDistance});
    }
}

void ButtonsAnimationContoller::Intialize() {
    for (SideButton& side : _buttons) {
        side.DefaultPosition = side.Button->LocalPosition();
    }
}

void ButtonsAnimationContoller::SlideIn() {
    // Stops running tweens and puts the buttons fully out, so the entry covers the whole distance
    // even when it interrupts another slide.
    ForceSlideOut();
    for (const SideButton& side : _buttons) {
        tween::LocalMove(side.Button, side.DefaultPosition, SlideSeconds).Ease(Ease::OutBack);
    }
}

void ButtonsAnimationContoller::SlideOut() {
    for (const SideButton& side : _buttons) {
        // The exit starts from wherever the button stands, so an unfinished entry must not go on
        // moving it.
        tween::Kill(*side.Button);
        tween::LocalMove(side.Button, side.StartPosition(), SlideSeconds).Ease(Ease::InBack);
    }
}

void ButtonsAnimationContoller::ForceSlideOut() {
    for (const SideButton& side : _buttons) {
        tween::Kill(*side.Button);
        side.Button->SetLocalPosition(side.StartPosition());
    }
}

} // namespace velkit
