#pragma once

#include "Velkit/Gameplay/Tutorial/GameplayTutorialHand.h"
#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct GameplayTutorialViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Node> TutorialTipTransform;
    /// One for each step.
    std::vector<Ref<GameplayTutorialHand>> Hands;
};

/// A tip that drops in, and a hand for the current step. It takes no touches.
class GameplayTutorialView : public BaseFullScreenView<GameplayTutorialViewRefs> {
public:
    void Show(const std::any& model) override;

    void ShowHand(int step);
    void HideHands() { ShowHand(-1); }
    void HideTip();
    void AnimateInTutorialTip();
    void AnimateOutTutorialTip();

private:
    void Initialize() override;
    /// The board is framed below the tip, so that it hides no arrow.
    void KeepBoardClearOfTip();

    float _tipOriginalPositionY = 0;
    Tween _tipAnimation;
};

} // namespace velkit
