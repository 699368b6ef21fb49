/*
 * Declares the two currency cells, which differ from the base in how the amount is found, how the
 * coin icon enters and when the meta cell takes part.
 */
#pragma once

#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardView.h"
#include "engine/animation/Animator.h"

namespace velkit {

/// The coins that every win pays.
class CoinsLevelCompleteRewardView final : public LevelCompleteRewardView {
public:
    explicit CoinsLevelCompleteRewardView(ui::Node& cell);

    void PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs, float currentScaleMultiplier,
                       float textDelayPerIteration, bool isStarsLevelComplete) override;

private:
    void SetRewardText(float textDelay, float textDuration) override;
    // The base calls this as the first step of its entry sequence.
    void TriggerRewardAnimator() override { _coinAnimator->SetTrigger("CoinIn"); }

    // Sits on the icon; CoinIn returns to Idle by itself, ready for the next trigger.
    Ref<Animator> _coinAnimator;
};

/// The currency of a meta that is bought with one.
class MetaLevelCompleteRewardView final : public LevelCompleteRewardView {
public:
    explicit MetaLevelCompleteRewardView(ui::Node& cell);

    bool IsRewardActive() const override;

private:
    void SetRewardText(float textDelay, float textDuration) override;
};

} // namespace velkit
