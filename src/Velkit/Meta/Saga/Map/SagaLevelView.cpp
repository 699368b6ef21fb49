/*
 * Shows a level's button with the stars won on it, passes taps on to the cell unless the level is
 * locked, and times the fall of the stars.
 */
#include "Velkit/Meta/Saga/Map/SagaLevelView.h"

#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void SagaLevelView::Show(const SagaGatedLevelButtonViewData& data, ISagaLevelButton& handler) {
    _buttonHandler = handler;
    Show(data.ButtonData.Level, data.ButtonState);
    // The bar is set outright here, without the animated filling that the map's flows play.
    ForceSetFillBar(data.IsFillBarActive, data.CanHaveFillBar);
    _stars->SetActive(data.Stars > 0);
    _stars->SetStars(data.Stars);
}

void SagaLevelView::ResetState() {
    BaseSagaLevelButtonView::ResetState();
    _starTweens.Reset();
    _stars->SetActive(false);
    _stars->SetStars(0);
}

void SagaLevelView::OnButtonClick() {
    if (_buttonState != MetaSagaButtonState::Locked) {
        _buttonHandler->OnLevelButtonClick();
    }
}

void SagaLevelView::PlayStarAnimation(int stars, Action onComplete) {
    const auto& config = SagaGatedMetaAnimationConfig::Get();
    _starTweens.Reset();
    _stars->SetStars(0);
    // With the default config, three stars start at 0.5, 0.8 and 1.1 s, and onComplete comes at
    // 1.6 s. With no stars the delay stays 0 and onComplete still comes, after the closing pause
    // alone.
    float delay = 0;
    for (int index = 0; index < stars && index < std::ssize(_stars->Stars); ++index) {
        delay = config.PreStarAnimationDelay + config.DelayBtwStars * static_cast<float>(index);
        tween::DelayedCall(_starTweens, delay, [star = _stars->Stars[index]] {
            star->SetActive(true);
            star->Get<Animator>().SetTrigger("StarIn");
            // Applies the trigger at once with no time passed, so that the star is not first seen
            // at rest.
            star->Get<Animator>().Update(0);
        });
    }
    tween::DelayedCall(_starTweens, delay + config.PostStarAnimationDelay, std::move(onComplete));
}

} // namespace velkit
