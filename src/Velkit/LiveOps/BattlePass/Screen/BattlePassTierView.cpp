/*
 * Turns progress points into one tier's bar, badge, lines and cards. Show handles the bar, badge
 * and lines, and ShowButtons the cards, so that the screen can hold the cards back until the bars
 * have filled. Initialize must come before both, as it loads the targets they compare against.
 * Claim states are looked up when needed rather than kept. Claims and floaters from the cards are
 * passed on to the screen with the tier's ID or target added.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassTierView.h"

#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void BattlePassTierView::Initialize(const BattlePassTierViewData& data) {
    _viewHandler = data.TierHandler;
    _tierData = TheBattlePass().GetTierData(data.ID);
    // The bar covers the points since the tier before: with targets 100 and 250, a progress of 175
    // is 75 points into a span of 150. Tier 0 has no predecessor and counts from 0.
    _previousTarget = data.ID > 0 ? TheBattlePass().GetTierData(data.ID - 1).Target : 0;

    Refs.TierText->SetText(std::to_string(data.ID));
    Refs.TierText->SetActive(data.ID != 0);
    Refs.StarIcon->SetActive(data.ID == 0);
    SetLines(0);

    FreeCard().SetName(fmt::format("Free{}", data.ID));
    PremiumCard().SetName(fmt::format("Premium{}", data.ID));
    Refs.FreeRewardView->InitializeView(_tierData.FreeReward, *this);
    Refs.PremiumRewardView->InitializeView(_tierData.PremiumReward, *this);
}

void BattlePassTierView::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    Refs.CentreProgressBg->SetTint(configs.CentreProgressBgColor);
    Refs.TierObject->Paint(configs.CentreProgressStepColor, configs.StepBgColor, configs.CentreProgressBgColor);
    Refs.Line->SetTint(configs.TierLineColor);
    Refs.LineLight->SetTint(configs.TierLineLightColor);
    Refs.FreeRewardView->ApplySeasonalTheme(configs);
    Refs.PremiumRewardView->ApplySeasonalTheme(configs);
}

const TierState& BattlePassTierView::State() const {
    return TheBattlePass().BattlePassAccessSystem().GetTierState(_tierData.ID);
}

bool BattlePassTierView::IsClaimed() const {
    // An empty slot counts as claimed, so a tier without rewards never plays the completion
    // animation.
    return (State().FreeRewardClaimState || _tierData.FreeReward.IsEmpty()) &&
           (State().PremiumRewardClaimState || _tierData.PremiumReward.IsEmpty());
}

void BattlePassTierView::Show(int currentProgress, int previousProgress, bool canAnimate, float delay,
                              bool isTutorialActive, bool canAnimatePreviousLines) {
    // Show can run again mid-animation, so the old tweens go first and the scales they may have
    // left are restored.
    _motion.Reset();
    SetLines(0);
    Refs.TierObject->SetLocalScale(1);
    Refs.FillBar->SetLocalScale(1);

    const float amount = FillAt(currentProgress);
    // Tier 0 starts empty whatever progress was seen before.
    const float before = _tierData.ID == 0 ? 0 : FillAt(previousProgress);
    const bool isReached = currentProgress >= Target();
    const bool completes = canAnimate && isReached && !IsClaimed();
    Refs.FillBar->SetFillAmount(canAnimate ? before : amount);
    // A tier about to complete stays plain here; AnimateCompleteProgress gilds it at the height of
    // its pop.
    SetGilded(isReached && !completes);
    if (completes) {
        AnimateCompleteProgress(delay, canAnimatePreviousLines);
        return;
    }

    // The lines belong to the current tier, and to none while the bank is active. The tutorial
    // keeps them from being set at once, and the screen extends them on tier 1 after the first
    // claim.
    if (_tierData.ID == _viewHandler->CurrentTier() && !_viewHandler->IsBankActive()) {
        if (canAnimatePreviousLines) {
            AnimateLines(delay, true);
        } else if (!isTutorialActive) {
            SetLines(1);
        }
    }
    if (canAnimate && amount > 0) {
        // Half a second for a full bar, never under 0.3: a fill of 0.8 takes 0.4 seconds, one of
        // 0.2 takes 0.3.
        const float seconds = Clamp(amount * 0.5f, 0.3f, 0.5f);
        tween::Fill(Refs.FillBar, amount, seconds).Delay(delay).Ease(Ease::Linear).Owner(_motion);
    }
}

void BattlePassTierView::AnimateCompleteProgress(float delay, bool canAnimateLines) {
    if (canAnimateLines && _tierData.ID == _viewHandler->PreviousTier()) {
        AnimateLines(delay, false);
    }
    // The badge swells to 1.2 at 0.25 seconds, where it is gilded and the particles play, dips to
    // 0.9 and settles at 0.4, just as the bar is full.
    tween::Sequence(_motion)
        .Insert(delay, tween::Fill(Refs.FillBar, 1, 0.4f).Ease(Ease::Linear))
        .Insert(delay + 0.15f, tween::Scale(Refs.TierObject, 1.2f, 0.1f).Ease(Ease::Linear))
        .Insert(delay + 0.25f, tween::Scale(Refs.TierObject, 0.9f, 0.1f).Ease(Ease::Linear))
        .Insert(delay + 0.35f, tween::Scale(Refs.TierObject, 1, 0.05f).Ease(Ease::InBack))
        .InsertCallback(delay + 0.25f, [this] {
            SetGilded(true);
            Refs.Particle->Play();
        });
    battlepass::Boop(_motion, *Refs.FillBar, BattlePassViewConfigs::Get().TierProgressBoopScale, 0.4f).Delay(delay);
}

void BattlePassTierView::SetGilded(bool isGilded) {
    Refs.ReachedFace->SetActive(isGilded);
    Refs.TierText->ApplyFont(isGilded ? FontStroke::DarkBrownStroke : FontStroke::BlackStroke);
}

void BattlePassTierView::SetLines(float fill) {
    for (const auto& line : Refs.Lines) {
        line->SetFillAmount(fill);
    }
}

void BattlePassTierView::AnimateLines(float delay, bool state) {
    const float from = state ? 0 : 1;
    // Set before the delay, so the lines wait in their starting state.
    SetLines(from);
    tween::Float(_motion, from, 1 - from, 0.3f, [this](float fill) { SetLines(fill); })
        .Delay(delay)
        .Ease(state ? Ease::OutSine : Ease::InOutSine);
}

void BattlePassTierView::ShowButtons(int currentProgress, bool canAnimate, float delay) {
    const bool isReached = currentProgress >= Target();
    if (canAnimate && isReached && !IsClaimed()) {
        Refs.FreeRewardView->AnimateInButton(State().FreeRewardClaimState, delay);
        Refs.PremiumRewardView->AnimateInButton(State().PremiumRewardClaimState, delay);
    } else {
        Refs.FreeRewardView->Show(State().FreeRewardClaimState, isReached);
        Refs.PremiumRewardView->Show(State().PremiumRewardClaimState, isReached);
    }
}

void BattlePassTierView::SetupForTutorial(float progressDelay, float buttonAnimDelay) {
    // A progress of 0 reaches a tier whose target is 0, so such a row plays its completion while a
    // gift is unclaimed.
    Show(0, 0, true, progressDelay, false, false);
    ShowButtons(0, true, buttonAnimDelay);
}

void BattlePassTierView::UnlockPremiumRewards(float delay) {
    Refs.PremiumRewardView->UnlockReward(State().PremiumRewardClaimState, delay);
}

bool BattlePassTierView::TryClaimReward(const GameReward& reward, RewardAccessType rewardAccessType, Vec3 position) {
    return _viewHandler->TryClaimReward(_tierData.ID, reward, rewardAccessType, position);
}

void BattlePassTierView::ShowFloater(bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                                     FloaterNotchPosition floaterNotchPosition) {
    _viewHandler->ShowFloater(Target(), isRewardClaimed, rewardAccessType, source, floaterNotchPosition);
}

} // namespace velkit
