#pragma once

#include "Velkit/Meta/Saga/Map/BaseSagaGateView.h"
#include "Velkit/Meta/Saga/SagaGatedData.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

/// A gate that asks for stars, and takes them from the home page's counter as it opens.
class SagaGateView : public BaseSagaGateView {
public:
    static SagaGateView& Create(Node& cell);

    using BaseSagaGateView::Show;
    void Show(const SagaGatedLevelButtonViewData& buttonViewData, ISagaGateButton& buttonHandler);
    void PlayGateUnlockAnimation(Action onAnimationFinished) override;
    void ResetGate() override;
    void UpdateStarsText(int stars);
    /// For the first gate that stops the player: a screen explains it before the bubble does. The screen and its
    /// close, `onClose`, belong to `owner`, since this cell may be shown anew while the screen is open.
    void PlayLockWobbleAndShowFtue(const Object& owner, Action onClose);

private:
    void PlayStarsAnimation(Action onArrived);
    void AnimateStarsCount();

    Ref<AdaptiveText> _starsText;
    int _stars = 0;
    bool _isTextUpdating = false;
};

} // namespace velkit
