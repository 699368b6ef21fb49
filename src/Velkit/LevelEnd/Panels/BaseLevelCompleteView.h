#pragma once

#include "Velkit/LevelEnd/Badges/CompletionBadges.h"
#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardContainerView.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

class BaseLevelCompleteFlowSystem;
class CurrencyView;
class MechanicUnlockProgressView;
class RewardAnimationController;

struct BaseLevelCompleteViewConfigs {
    Vec2 NextButtonBaseSize{0, 0};
    /// While it shares its row with the ad bonus.
    Vec2 NextButtonSmallBaseSize{0, 0};
    float RewardContainerDefaultBaseDelay = 0;

    RECORD_FIELDS(NextButtonBaseSize, NextButtonSmallBaseSize, RewardContainerDefaultBaseDelay);
};

/// What every level-complete panel shows.
struct LevelCompletePanelRefs {
    Ref<BaseLevelCompletionBadge> LevelCompleteBadge;
    Ref<velkit::MechanicUnlockProgressView> MechanicUnlockProgressView;
    Ref<AdaptiveText> LevelText;
    /// Holds Next and the ad bonus.
    Ref<ui::Node> ClaimButtons;
    Ref<BaseButton> NextButton;
    Ref<BaseButton> HomeButton;
    Ref<BaseButton> CoinMultiplierButtonRV;
    Ref<AdaptiveText> CoinMultiplierValue;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<LevelCompleteRewardContainerView> RewardContainerView;
    /// The cells, in display order.
    LevelCompleteRewardContainerView::Cells Rewards;
};

/// The result of a win: the level's number, a badge, the rewards, and the way on. The coins are already in the
/// balance; the panel only flies them into its counter.
class BaseLevelCompleteView : public Component {
public:
    virtual void Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem);
    virtual void InitializeButtons();
    virtual void InitializeTexts() {}
    virtual void Show();
    virtual void Hide();
    /// Until the rewards and the bar to the next feature have come in; a panel adds its own entrance.
    virtual bool IsEntering() const;

    void SetClaimButtonsState(bool state) { _refs.ClaimButtons->SetActive(state); }

protected:
    virtual const BaseLevelCompleteViewConfigs& ViewConfigs() const = 0;
    virtual void NextButtonClicked();
    virtual void HomeButtonClicked();
    virtual void GiveCoinReward(int reward);

    void InitializeRewards(bool isStarsLevelComplete);
    /// Flies the level's coins after that much real time.
    void AnimateCoinCurrency(int coinsDelayMilliseconds);
    /// Pays the level's meta currency, when the level pays any.
    static void GiveMetaCurrency();
    static bool IsBonusOffered();

    /// Seconds the mechanic-unlock bar waits, from the panel's opening or a replay's choice, before it appears and
    /// fills: it comes after the panel's entry instead of with it.
    static constexpr float UnlockBarDelaySeconds = 1.75f;

    LevelCompletePanelRefs _refs;
    Ref<BaseLevelCompleteFlowSystem> _levelCompleteFlowSystem;
    /// Owns what must not outlast one showing.
    Scope _whileShown;

private:
    void SetRVButtonState();
    void OnClickRVCoinMultiplierButton();
    void AdShown(bool result);
    void FlyCoins(int count, Action onComplete);

    /// From the tap on the ad bonus until it fails, or its coins have landed.
    bool _isCoinSequenceRunning = false;
    GameReward _rvReward{RewardType::Coin, 0};
};

} // namespace velkit
