/*
 * Runs what the result panels share: the badge, the currency counter, the buttons and the coin
 * bonus for a rewarded ad. `Show` resets the state and sets the offer. A tap on the bonus then
 * leads through the ad to `AdShown`, `GiveCoinReward` and the coin flight, whose end moves the
 * flow on. `_isCoinSequenceRunning` locks the next, home and bonus buttons along that path. Work
 * that belongs to one showing hangs on `_whileShown`, which `Hide` resets.
 */
#include "Velkit/LevelEnd/Panels/BaseLevelCompleteView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/InAppReview/InAppReviewSystem.h"
#include "Velkit/Level/Flow/BaseLevelCompleteFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"

namespace velkit {
namespace {

std::string GetAffirmationText() {
    constexpr std::array Affirmations{
        Key::LevelComplete_Affirmation1,  Key::LevelComplete_Affirmation2,  Key::LevelComplete_Affirmation3,
        Key::LevelComplete_Affirmation4,  Key::LevelComplete_Affirmation5,  Key::LevelComplete_Affirmation6,
        Key::LevelComplete_Affirmation7,  Key::LevelComplete_Affirmation8,  Key::LevelComplete_Affirmation9,
        Key::LevelComplete_Affirmation10, Key::LevelComplete_Affirmation11, Key::LevelComplete_Affirmation12,
    };
    // The upper bound must be exclusive: twelve texts have indexes 0 to 11, and `at` throws on 12.
    return Localized(Affirmations.at(Rng().Range(0, static_cast<int>(Affirmations.size()))));
}

void LogBonus(std::string_view action) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, "level_complete_coin_multiplier", "rv");
}

} // namespace

void BaseLevelCompleteView::Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) {
    _levelCompleteFlowSystem = levelCompleteFlowSystem;
    _refs.LevelCompleteBadge->Initialize();
    _refs.RewardAnimationController->Initialize();
    _refs.MechanicUnlockProgressView->Initialize();
}

void BaseLevelCompleteView::InitializeRewards(bool isStarsLevelComplete) {
    const auto configs = LoadConfig<LevelCompleteRewardsViewConfigs>("LevelCompleteRewardsViewConfigs");
    _refs.RewardContainerView->Initialize(configs, _refs.Rewards, isStarsLevelComplete);
}

void BaseLevelCompleteView::InitializeButtons() {
    _refs.CoinMultiplierButtonRV->OnClick.Subscribe(*this, [this] { OnClickRVCoinMultiplierButton(); });
    OnTap(*_refs.NextButton, *this, [this] { NextButtonClicked(); });
    OnTap(*_refs.HomeButton, *this, [this] { HomeButtonClicked(); });
}

void BaseLevelCompleteView::Show() {
    const ILevelSystem& levels = Systems().LevelSystem();
    // Level ids count from 0, so id 0 is shown as level 1.
    _refs.LevelText->SetArgs({levels.LastLevelInfo().LevelId + 1});
    // A flight cut short by `Hide` never reaches the callback that clears the flag, and without
    // this line the buttons would stay locked at the next showing.
    _isCoinSequenceRunning = false;
    _refs.CurrencyView->Show(CurrencyViewData{.CanUpdateToLatestCurrency = false});
    _refs.HomeButton->SetActive(!levels.CanForceStartGame());
    SetRVButtonState();
    _refs.LevelCompleteBadge->Show(GetAffirmationText());
    Systems().InAppReviewSystem().CheckForInAppReview();
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_refs.RewardAnimationController);
}

void BaseLevelCompleteView::Hide() {
    // Drops the delayed coin flight and the callback after the bonus, so that neither acts on a
    // hidden panel or moves the flow on.
    _whileShown.Reset();
    _refs.RewardContainerView->Reset();
    _refs.LevelCompleteBadge->Hide();
    _refs.MechanicUnlockProgressView->Hide();
    _refs.CurrencyView->Hide();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_refs.RewardAnimationController);
}

bool BaseLevelCompleteView::IsEntering() const {
    return _refs.RewardContainerView->IsComingIn() || _refs.MechanicUnlockProgressView->IsComingIn();
}

bool BaseLevelCompleteView::IsBonusOffered() {
    const ILevelSystem& levels = Systems().LevelSystem();
    // The level system must allow the offer, and the player must have unlocked the minimum level;
    // reaching exactly that level is enough.
    return levels.CanShowRVOnLevelComplete() && levels.MaxUnlockedLevel() >= levels.MinLevelForRVOnLevelComplete();
}

void BaseLevelCompleteView::SetRVButtonState() {
    const int coins = Systems().LevelSystem().CoinsOnRVLevelComplete();
    // Kept for the ad: this amount is shown on the button, passed with the ad request and later
    // paid out, so all three agree.
    _rvReward.Amount = static_cast<float>(coins);
    _refs.CoinMultiplierButtonRV->SetActive(IsBonusOffered());
    _refs.CoinMultiplierValue->SetText(fmt::format("+{}", coins));
    // The next button takes its smaller size while the bonus button is shown with it.
    _refs.NextButton->Size(IsBonusOffered() ? ViewConfigs().NextButtonSmallBaseSize : ViewConfigs().NextButtonBaseSize);
}

// Shows and logs the coins of the level but does not add them to the balance. The log entry is
// written at once, while the flight waits: a delay of 1500 becomes 1.5 seconds.
void BaseLevelCompleteView::AnimateCoinCurrency(int coinsDelayMilliseconds) {
    const int coins = Systems().LevelSystem().CoinsOnLevelComplete();
    tween::DelayedCall(_whileShown, static_cast<float>(coinsDelayMilliseconds) / 1000,
                       [this, coins] { FlyCoins(coins, {}); });
    Systems().AnalyticsSystem().LogItemCollected("level_complete", "coin", coins);
}

// Animation only: callers see to the balance themselves. The coins set off from the coin reward in
// the container.
void BaseLevelCompleteView::FlyCoins(int count, Action onComplete) {
    _refs.RewardAnimationController->PlayCurrencyAnimation(
        {.Count = count,
         .StartPos = _refs.RewardContainerView->GetRewardPosition(LevelCompleteRewardType::Coins),
         .OnCompleteAnimationCallback = std::move(onComplete)});
}

void BaseLevelCompleteView::OnClickRVCoinMultiplierButton() {
    // Sets the lock and reads its old value in one step, so a second tap finds true and leaves. It
    // is set before the ad is requested, since the callback may clear it again.
    if (std::exchange(_isCoinSequenceRunning, true)) {
        return;
    }
    // The callback is bound to the component and not to `_whileShown`, so hiding the panel during
    // the ad does not cost the player the reward.
    Systems().AdSystem().ShowRewardedAd({.Placement = "coins_multiplier",
                                         .CallBack = Bind(*this, [this](bool result) { AdShown(result); }),
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true,
                                         .Reward = _rvReward});
    LogBonus("click");
    PlayButtonImpact();
}

void BaseLevelCompleteView::AdShown(bool result) {
    // After a failed or abandoned ad the buttons work again. After a success they stay locked
    // until the coins have landed.
    _isCoinSequenceRunning = result;
    if (result) {
        GiveCoinReward(TruncateToInt(_rvReward.Amount));
        LogBonus("rv_success");
    }
}

void BaseLevelCompleteView::GiveCoinReward(int reward) {
    // Paid before the flight starts, so the coins are kept even if the panel is hidden halfway and
    // the callback below is dropped.
    Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, reward, GameItemSource::RV);
    FlyCoins(reward, Bind(_whileShown, [this] {
                 // Called directly on the flow, because `NextButtonClicked` would do nothing while
                 // the lock is still set.
                 _levelCompleteFlowSystem->NextClicked();
                 _isCoinSequenceRunning = false;
             }));
}

void BaseLevelCompleteView::NextButtonClicked() {
    if (!_isCoinSequenceRunning) {
        _levelCompleteFlowSystem->NextClicked();
    }
}

void BaseLevelCompleteView::HomeButtonClicked() {
    if (!_isCoinSequenceRunning) {
        _levelCompleteFlowSystem->HomeClicked();
    }
}

void BaseLevelCompleteView::GiveMetaCurrency() {
    const ILevelSystem& levels = Systems().LevelSystem();
    if (levels.ActiveLevelInfo().IsEligibleForMetaCurrency) {
        // The fraction is dropped, so a reward of 2.9 pays 2.
        const int amount = TruncateToInt(levels.ActiveLevelData().SecondaryRewardData.RewardAmount);
        Systems().CurrencySystem().AddCurrency(CurrencyType::MetaCurrency, amount, GameItemSource::LevelComplete);
    }
}

} // namespace velkit
