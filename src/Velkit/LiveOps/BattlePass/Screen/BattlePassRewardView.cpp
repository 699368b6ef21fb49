/*
 * Runs the two kinds of reward card, from tap to claimed mark. A tap goes to the row through
 * _RewardHandler, and the answer decides between the claim effects and an explanatory floater.
 * Several premium overrides add the padlock and the purchase check around the base steps.
 * InitializeView has to come first, since it sets the reward and the handler that later calls use.
 * Delayed effects live in _Motion, which OnDisable resets.
 */
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassRewardView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassEffects.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void BattlePassRewardAnimation::Initialize(const GameReward& reward) {
    // Stops an earlier pop first, so its tweens cannot go on moving the view once it holds another
    // reward.
    _currentTween.Kill();
    _rewardView->Initialize(reward, RewardContext::BattlePass);
    _rewardView->Root().SetActive(false);
}

void BattlePassRewardAnimation::PlayRewardAnimation() {
    const auto& configs = BattlePassViewConfigs::Get();
    // The swell takes 0.7 of TotalDuration and the fade the rest: with 1 second, it fades from 0.7
    // to 1. The screen delays its scroll after a claim by the same TotalDuration.
    const float fadeSeconds = 0.3f * configs.TotalDuration;
    ui::Node& pop = _rewardView->Root();
    pop.SetActive(true);
    // A finished run leaves the copy transparent and raised, so both are put back here; the scale
    // tween sets its own start value.
    pop.Group().SetAlpha(1);
    pop.SetAnchoredY(0);

    _currentTween.Kill();
    _currentTween = tween::Sequence(*this)
                        .Append(tween::Scale(pop, 1, 0.7f * configs.TotalDuration).From(0.6f).Ease(Ease::OutBack))
                        .Append(tween::Fade(pop.Group(), 0, fadeSeconds))
                        .Join(tween::AnchoredMoveY(pop, configs.MoveDistance, fadeSeconds).Ease(Ease::OutCubic))
                        .OnComplete([&pop] { pop.SetActive(false); });
}

void BattlePassRewardView::InitializeView(const BattlePassRewardData& reward, IBattlePassRewardView& rewardHandler) {
    _Reward = reward;
    _RewardHandler = rewardHandler;
    GetNode().SetActive(!reward.IsEmpty());
    if (!reward.IsEmpty()) {
        Refs.RewardView->Initialize(reward.RewardData, RewardContext::BattlePass);
        Refs.RewardAnimation->Initialize(reward.RewardData);
    }
}

void BattlePassRewardView::InitializeButtons() {
    Refs.CardButton->OnClick.Subscribe(*this, [this] { OnClaimButtonClick(true); });
}

void BattlePassRewardView::OnDisable() {
    // Resetting can stop a tween halfway, so the values it was moving are set back by hand below.
    // The button is enabled again too, because UnlockReward turns it off until its boop completes.
    _Motion.Reset();
    Refs.CardButton->SetInteractable(true);
    Refs.CardButton->SetLocalScale(1);
    Refs.ClaimButton->SetLocalScale(1);
    Refs.ClaimedMark->SetLocalScale(1);
    Refs.ClaimedMark->SetLocalEuler({});
    Refs.ClaimedMark->SetAlpha(1);
}

void BattlePassRewardView::Show(bool isRewardClaimed, bool isReached) {
    _IsRewardClaimed = isRewardClaimed;
    UpdateView(isReached, false);
}

void BattlePassRewardView::UpdateView(bool isReached, bool forceHideClaim) {
    if (!_Reward.IsEmpty()) {
        // A profile item is shown on the player's own portrait, which may have changed.
        Refs.RewardView->Initialize(_Reward.RewardData, RewardContext::BattlePass);
    }
    // A reached, unclaimed reward can still have its badge held back: AnimateInButton does so
    // until the pop, the premium card while the pass is unbought.
    Refs.ClaimButton->SetActive(isReached && !_IsRewardClaimed && !forceHideClaim);
    Refs.ClaimedMark->SetActive(_IsRewardClaimed);
}

void BattlePassRewardView::AnimateInButton(bool isRewardClaimed, float delay) {
    _IsRewardClaimed = isRewardClaimed;
    UpdateView(true, true);
    battlepass::After(_Motion, delay, [this] {
        // Checked when the delay ends, not when it starts: a tap in between may have claimed the
        // reward, and the badge must not pop in over the tick.
        if (!_IsRewardClaimed) {
            Refs.ClaimButton->SetActive(true);
            tween::Scale(Refs.ClaimButton, 1, 0.3f).From(0.0f).Ease(Ease::OutBack).Owner(_Motion);
        }
    });
}

void BattlePassRewardView::OnClaimButtonClick(bool canShowFloater) {
    PlayButtonImpact();
    const RewardAccessType track = _Reward.RewardAccessType;
    if (_RewardHandler->TryClaimReward(_Reward.RewardData, track, GetNode().Position())) {
        // Coins fly to their counter instead.
        if (_Reward.RewardData.RewardType != RewardType::Coin) {
            Refs.RewardAnimation->PlayRewardAnimation();
        }
        _IsRewardClaimed = true;
        Refs.ClaimButton->SetActive(false);
        StampTick(0.2f);
    } else if (canShowFloater) {
        const auto notch =
            track == RewardAccessType::Premium ? FloaterNotchPosition::Right : FloaterNotchPosition::Left;
        _RewardHandler->ShowFloater(_IsRewardClaimed, track, GetNode(), notch);
    }
}

void BattlePassRewardView::StampTick(float delay) {
    ui::Graphic& tick = *Refs.ClaimedMark;
    tick.SetActive(true);
    // The tick is active but invisible during the delay. With a delay of 0.2 it grows from 0.2 to
    // 0.32 seconds, then shakes until 0.57.
    tick.SetAlpha(0);
    tick.SetLocalScale(0);
    tween::Sequence(_Motion)
        .AppendInterval(delay)
        .Append(tween::Scale(tick, 1, 0.12f).Ease(Ease::OutBack))
        .Join(tween::Fade(Refs.ClaimedMark, 1, 0.1f))
        .Append(tween::PunchScale(tick, Vec3(0.25f, 0.25f, 0), 0.25f))
        .Join(tween::PunchRotation(tick, {0, 0, 15}, 0.25f));
}

void BattlePassRewardView::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    Refs.CardBg->Paint(configs.CardBgColor, configs.CardBgColor, configs.CardDropShadowColor);
    Refs.CardNotch->SetTint(configs.CardBgColor);
    Refs.CardInner->SetTint(configs.CardInnerColor);
}

void BattlePassPremiumRewardView::ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) {
    // The card itself is gold in every season.
    Refs.CardBgGlow->SetTint(configs.CardBgGlowColor);
}

void BattlePassPremiumRewardView::UpdateView(bool isReached, bool forceHideClaim) {
    const bool isBought = _RewardHandler->IsPassPurchased();
    BattlePassRewardView::UpdateView(isReached, forceHideClaim || !isBought);
    Refs.Lock->GetNode().SetActive(!isBought);
}

void BattlePassPremiumRewardView::AnimateInButton(bool isRewardClaimed, float delay) {
    if (_RewardHandler->IsPassPurchased()) {
        BattlePassRewardView::AnimateInButton(isRewardClaimed, delay);
    } else {
        Show(isRewardClaimed, true);
    }
}

// Ties the padlock to the button, so UnlockReward can bring the padlock back even though
// UpdateView hides it once the pass is bought.
void BattlePassPremiumRewardView::SetCardButtonInteractable(bool state) {
    BattlePassRewardView::SetCardButtonInteractable(state);
    Refs.Lock->GetNode().SetActive(!state);
}

void BattlePassPremiumRewardView::OnClaimButtonClick(bool) {
    const bool isReached = _RewardHandler->IsReached();
    // A reached reward without the pass opens the offer, and the base call then keeps its floater
    // back so the two do not overlap. An unreached one wobbles its padlock, if shown, and may
    // still get the floater.
    const bool opensOffer = isReached && !_RewardHandler->IsPassPurchased();
    if (opensOffer) {
        _RewardHandler->ShowBattlePassOffer();
    } else if (!isReached && Refs.Lock->GetNode().IsActive()) {
        Refs.Lock->SetTrigger("Wobble");
    }
    BattlePassRewardView::OnClaimButtonClick(!opensOffer);
}

void BattlePassPremiumRewardView::UnlockReward(bool isRewardClaimed, float delay) {
    const auto& configs = BattlePassViewConfigs::Get();
    // Drops a badge pop the screen may just have queued, which would otherwise show the badge
    // before the padlock opens.
    _Motion.Reset();
    Refs.ClaimButton->SetActive(false);
    SetCardButtonInteractable(false);

    battlepass::After(_Motion, delay, [this] {
        Refs.Lock->ResetTrigger("Wobble");
        Refs.Lock->SetTrigger("Unlock");
    });
    battlepass::After(_Motion, delay + configs.DelayBetweenUnlockAndBoop, [=, this] {
        battlepass::Boop(_Motion, GetNode(), configs.UnlockBoopScale, configs.UnlockBoopDuration).OnComplete([this] {
            // Enabling the button also hides the padlock, so it stays up until the boop is over.
            SetCardButtonInteractable(true);
        });
        if (_RewardHandler->IsReached()) {
            AnimateInButton(isRewardClaimed, 0.35f);
        }
    });
}

} // namespace velkit
