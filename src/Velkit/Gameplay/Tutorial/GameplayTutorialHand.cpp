/*
 * Builds a pointing hand that swipes in an endless loop, in the one direction fixed at creation.
 * Showing and hiding both fade the same root through a single tween, so whichever comes last has
 * to stop the other first.
 */
#include "Velkit/Gameplay/Tutorial/GameplayTutorialHand.h"

#include "Velkit/Gameplay/GestureHints.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

GameplayTutorialHand& GameplayTutorialHand::Create(Node& parent, bool upGesture) {
    return Instantiate<GameplayTutorialHand, ui::Node>(
        parent, upGesture ? "UpHand" : "DownHand", [&](ui::Node& root, auto& hand) {
            auto& picture = widgets::PointingHand(root.Hidden());
            // The hand shrinks to 0.88 by 0.25 s, as if pressing, travels from 0.3 s to 0.9 s,
            // then regains its size before it drifts back.
            const auto swipe = [&picture](float distance) {
                return Clip()
                    .MoveY(picture, {{0.3f, 0}, {0.9f, distance}, {1.1f, distance}, {1.6f, 0}})
                    .Scale(picture, {{0, 1}, {0.25f, 0.88f}, {0.9f, 0.88f}, {1.1f, 1}})
                    .Loop();
            };
            hand._root = root;
            hand._upGesture = upGesture;
            hand._animator = root.Add<Animator>()
                                 .AddState("Idle")
                                 .AddState("UpGesture", swipe(260))
                                 .AddState("DownGesture", swipe(-260));
        });
}

void GameplayTutorialHand::Show() {
    SetActive(true);
    FadeIn();
    _animator->SetTrigger(_upGesture ? "UpGesture" : "DownGesture");
}

void GameplayTutorialHand::Hide() {
    // The node goes inactive only when the fade completes; done sooner, nothing of the fade would
    // be seen.
    Fadeout([this] { SetActive(false); });
}

void GameplayTutorialHand::FadeIn() {
    _fade.Kill();
    _fade = tween::Fade(_root->Group(), 1, FadeSeconds).From(0.0f).Ease(Ease::InSine);
}

void GameplayTutorialHand::Fadeout(Action onComplete) {
    _fade.Kill();
    _fade = tween::Fade(_root->Group(), 0, FadeSeconds).Ease(Ease::InSine).OnComplete(std::move(onComplete));
}

} // namespace velkit
