#pragma once

#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardView.h"
#include "engine/animation/Animator.h"

namespace velkit {

/// The coins that the win drops into the piggy bank; they bounce off a full one.
class PiggyBankLevelCompleteRewardView final : public LevelCompleteRewardView {
public:
    explicit PiggyBankLevelCompleteRewardView(ui::Node& cell);

    bool IsRewardActive() const override;
    void PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs, float currentScaleMultiplier,
                       float textDelayPerIteration, bool isStarsLevelComplete) override;

private:
    void SetRewardText(float textDelay, float textDuration) override;

    Ref<Animator> _piggyAnimator;
};

/// The season's collectables that the win has earned.
class BattlePassLevelCompleteRewardView final : public LevelCompleteRewardView {
public:
    explicit BattlePassLevelCompleteRewardView(ui::Node& cell)
        : LevelCompleteRewardView(cell, LevelCompleteRewardType::Battlepass, {}) {}

    bool IsRewardActive() const override;

private:
    void OnEnable() override;
    void SetRewardText(float textDelay, float textDuration) override;
};

} // namespace velkit
