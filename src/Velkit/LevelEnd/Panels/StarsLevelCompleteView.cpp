/*
 * Runs the win panel for modes with stars, which opens on either a replay offer or the rewards.
 * Show asks the flow system whether a replay is possible and takes one of the two paths. From the
 * offer, a replay button hands over to the flow system, while a skip may first bring up a warning,
 * then slides the current choice out and calls MoveInReward. SetReplayOffered switches between the
 * two halves of the screen, and _isWarningShown remembers which node a skip has to slide out.
 */
#include "Velkit/LevelEnd/Panels/StarsLevelCompleteView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/Flow/LevelCompleteStarFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/Warning/WarningView.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

void LogReplay(std::string_view action, std::string_view type) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, "replay_view", type);
}

// Sends two events for one tap: first which skip was tapped, then what came of it.
void LogSkip(std::string_view tap, std::string_view outcome) {
    for (const std::string_view placement : {tap, outcome}) {
        Systems().AnalyticsSystem().LogUIInteraction("replay_view", "button_clicked", placement, "full_screen");
    }
}

// The badge needs both the permission and a positive count. A count of 2 reads "x2"; a count of 0
// still writes "x0", but the badge is hidden.
void Offer(const ReplayOption& option, bool isOffered, bool canGivePerk, int perkCount) {
    option.Button->SetActive(isOffered);
    option.Perk->SetActive(canGivePerk && perkCount > 0);
    option.PerkText->SetText(fmt::format("x{}", perkCount));
}

/// Everything that slides rests in the middle of its parent.
void Recentre(Node& node) {
    // A tween still running would overwrite the new position. The height is kept, and just the
    // sideways slide is undone.
    tween::Kill(node);
    node.SetLocalPosition({0, node.LocalPosition().y, 0});
}

} // namespace

void StarsLevelCompleteView::Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) {
    BaseLevelCompleteView::Initialize(levelCompleteFlowSystem);
    // Both casts are to references, so a level mode or flow system without stars throws
    // std::bad_cast here instead of leaving an empty reference for later.
    _levelStarModeSystem = dynamic_cast<IStarLevelSystem&>(Systems().LevelSystem().LevelMode());
    _levelCompleteStarFlowSystem = dynamic_cast<LevelCompleteStarFlowSystem&>(levelCompleteFlowSystem);
    InitializeRewards(true);
    _replay.WarningView->Initialize();
}

// Continue and the cross share one handler, so both count as the same skip.
void StarsLevelCompleteView::InitializeButtons() {
    BaseLevelCompleteView::InitializeButtons();
    OnTap(*_replay.Free.Button, *this, [this] { OnClickReplay(); });
    OnTap(*_replay.OnCoins.Button, *this, [this] { OnClickReplayOnCoins(); });
    OnTap(*_replay.OnRv.Button, *this, [this] { OnClickReplayOnRV(); });
    OnTap(*_replay.OnLife.Button, *this, [this] { OnClickReplayOnLife(); });
    OnTap(*_replay.WarningCloseButton, *this, [this] { OnWarningCloseButtonClicked(); });
    OnTap(*_replay.WarningCrossButton, *this, [this] { OnWarningCloseButtonClicked(); });
}

void StarsLevelCompleteView::Show() {
    BaseLevelCompleteView::Show();
    // The previous showing may have ended with the star info or the warning slid off to the left
    // and the rewards moved. Everything is put back before either path starts.
    _isWarningShown = false;
    Recentre(*_replay.StarInfoContainer);
    Recentre(_replay.WarningView->GetNode());
    _stage.PlaceRewards(_viewConfigs.OffsetForRewardContainer);
    if (_levelCompleteStarFlowSystem->CanReplay()) {
        SetupReplayView();
        LogReplay("impression", "null");
    } else {
        ShowRewardsAtOnce();
    }
}

void StarsLevelCompleteView::Hide() {
    BaseLevelCompleteView::Hide();
    _replay.LivesPanel->Hide();
    _replay.WarningView->Reset();
}

// MoveInReward stores the second slide in the same handle as the first, so one check covers the
// choice going out and the rewards coming in.
bool StarsLevelCompleteView::IsEntering() const {
    return BaseLevelCompleteView::IsEntering() || _animator->NormalizedTime() < 1 || _replay.WarningView->IsSliding() ||
           _skipSlide.IsActive();
}

// The update of zero length lets the trigger take effect within this call, not at the animator's
// next tick. IsEntering then measures the new clip rather than the finished one before it.
void StarsLevelCompleteView::Play(const std::string& trigger) {
    _animator->SetTrigger(trigger);
    _animator->Update(0);
}

// The replay choice and the rewards are never active together. Hiding the claim row also hides
// Home, which hangs from it. Input is turned on again here because a skip in an earlier showing
// turned it off.
void StarsLevelCompleteView::SetReplayOffered(bool isOffered) {
    _replay.ReplayView->SetActive(isOffered);
    _replay.ReplayView->Group().SetInteractable(true);
    _stage.RewardContainer->SetActive(!isOffered);
    SetClaimButtonsState(!isOffered);
    isOffered ? _replay.LivesPanel->Show() : _replay.LivesPanel->Hide();
}

// The path without a replay offer. The rewards stay where PlaceRewards left them, and the entry
// clip brings them in.
void StarsLevelCompleteView::ShowRewardsAtOnce() {
    SetReplayOffered(false);
    Play("3Stars-In");
    _refs.RewardContainerView->Show(_viewConfigs.RewardContainerDefaultBaseDelay);
    SetUpRewardsAnimation(StarLevelCompleteViewContext::AllStars);
    _refs.MechanicUnlockProgressView->UpdateState(2.75f);
    if (IsBonusOffered()) {
        Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "level_complete_3star_shown",
                                                     "null");
    }
}

void StarsLevelCompleteView::SetUpRewardsAnimation(StarLevelCompleteViewContext context) {
    AnimateCoinCurrency(context == StarLevelCompleteViewContext::AllStars ? _viewConfigs.CurrencyAnimDelayWith3Stars
                                                                          : _viewConfigs.CurrencyAnimDelayWithout3Star);
}

void StarsLevelCompleteView::SetupReplayView() {
    SetReplayOffered(true);
    SetupReplayOptions();
    // The free button idles until the configured delay has passed, then starts its default motion.
    // The timer belongs to _whileShown, so it cannot fire into a later showing.
    _replay.Free.Button->Motion().PlayIdleAnimation();
    tween::DelayedCall(_whileShown, _viewConfigs.DelayBeforeReplayCTA,
                       [this] { _replay.Free.Button->Motion().PlayDefaultAnimation(); });
    Play("1or2Stars-In");

    // At least one star is shown: a stored 0 reads "1 / 3", and 2 reads "2 / 3".
    _replay.StarsAchieved->SetText(std::to_string(std::max(_levelStarModeSystem->LastLevelStars(), 1)));
    const auto& lines = _viewConfigs.ConsolationTexts;
    // The configured list must hold at least one text, as at() throws std::out_of_range on an
    // empty one.
    _replay.ConsolationText->SetTextData(lines.at(Rng().Range(0, static_cast<int>(lines.size()))));
}

// Copies the level's replay data onto the four buttons. The options are independent, so several
// can be offered at once.
void StarsLevelCompleteView::SetupReplayOptions() {
    const LevelReplayData& data = _levelStarModeSystem->LevelCompleteReplayData();
    Offer(_replay.Free, data.CanReplayForFree, data.CanGivePerk, data.PerkCountForFree);
    Offer(_replay.OnCoins, data.CanReplayOnCoins, data.CanGivePerk, data.PerkCountOnCoins);
    Offer(_replay.OnRv, data.CanReplayOnRv, data.CanGivePerk, data.PerkCountOnRv);
    Offer(_replay.OnLife, data.CanReplayOnLife, data.CanGivePerk, data.PerkCountOnLife);
    _replay.OnCoins.Button->Price->SetText(std::to_string(data.ReplayCostOnCoins));

    const bool isInfinite = Systems().LivesSystem().IsInfiniteLivesActive();
    _replay.HeartInfinityObj->SetActive(isInfinite);
    _replay.HeartCountObj->SetActive(!isInfinite);
    // The free button turns orange when it stands beside a coin or ad replay. Free with coins
    // gives orange; free alone, or free with a life replay, gives green.
    const bool hasPaidRival = data.CanReplayForFree && (data.CanReplayOnCoins || data.CanReplayOnRv);
    SetReplayButton(hasPaidRival ? UIColor::Orange : UIColor::Green);
}

void StarsLevelCompleteView::OnClickReplay() {
    _levelCompleteStarFlowSystem->Replay(LevelReplayType::Free);
    LogReplay("click", "life");
}

void StarsLevelCompleteView::OnClickReplayOnRV() {
    Systems().AdSystem().ShowRewardedAd({.Placement = "replay_level_complete",
                                         .CallBack = Bind(_whileShown, [this](bool result) { ReplayAdShown(result); }),
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true,
                                         .Reward = {RewardType::Replay, 1}});
    LogReplay("click", "rv");
}

// A failed or abandoned ad changes nothing, and the offer stays up for another choice.
void StarsLevelCompleteView::ReplayAdShown(bool result) {
    if (result) {
        _levelCompleteStarFlowSystem->Replay(LevelReplayType::Rv);
        LogReplay("rv_success", "rv");
    }
}

// The balance is checked before anything is taken. With a cost of 100 and 80 coins, the tap logs a
// failure, opens the offer flow and returns, leaving the balance and the panel as they were. With
// enough coins, the cost is deducted before the replay starts.
void StarsLevelCompleteView::OnClickReplayOnCoins() {
    LogReplay("click", "coin");
    ICurrencySystem& currencies = Systems().CurrencySystem();
    const int cost = _levelStarModeSystem->LevelCompleteReplayData().ReplayCostOnCoins;
    if (!currencies.HaveSufficientCurrency(CurrencyType::Coin, cost)) {
        LogReplay("fail", "coin");
        Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
            {RewardType::Coin, false, NameOf(IAPOfferTriggerContext::ReplayLevelComplete)});
        return;
    }
    LogReplay("success", "coin");
    Systems().AnalyticsSystem().LogCoinEconomyEvent("replay", "replay", 1, "replay_view", cost);
    currencies.DeductCurrency(CurrencyType::Coin, cost, CurrencySink::Replay);
    _levelCompleteStarFlowSystem->Replay(LevelReplayType::Coin);
}

// Takes no life itself; it checks that the player can play and passes the Life type on to the flow
// system. Without a life, the panel stays open behind the lives popup.
void StarsLevelCompleteView::OnClickReplayOnLife() {
    LogReplay("click", "life");
    if (Systems().LivesSystem().CanPlay()) {
        LogReplay("success", "life");
        _levelCompleteStarFlowSystem->Replay(LevelReplayType::Life);
    } else {
        LogReplay("fail", "life");
        // Through this screen's own panel: a new player has had no home page yet.
        _replay.LivesPanel->ShowLivesPopup();
    }
}

// The flow system decides whether a skip meets a warning. If it does, the warning takes the star
// info's place and the method returns with the offer still open. If the first tap meets none, the
// star info slides out. If a warning came up, a later tap that meets no further one slides that
// warning out instead.
void StarsLevelCompleteView::OnWarningCloseButtonClicked() {
    if (_levelCompleteStarFlowSystem->WarningCloseClicked()) {
        _isWarningShown = true;
        _replay.WarningView->ShowWarning(*_replay.StarInfoContainer);
        LogSkip("replay_skip_1_clicked", "warning_shown");
        return;
    }
    if (_isWarningShown) {
        AnimateOutPrevInReward(_replay.WarningView->GetNode(), _viewConfigs.SlideInRewardAfterWarning);
        LogSkip("replay_skip_2_clicked", "replay_warning_skipped");
    } else {
        AnimateOutPrevInReward(*_replay.StarInfoContainer, _viewConfigs.SlideInRewardAfterStarInfo);
        LogSkip("replay_skip_1_clicked", "replay_skipped");
    }
    // Reached once the skip is final. The wait runs from the tap, so the time of the slide out is
    // part of it.
    _refs.MechanicUnlockProgressView->UpdateState(UnlockBarDelaySeconds);
}

void StarsLevelCompleteView::AnimateOutPrevInReward(Node& prev, bool slideInReward) {
    // The choice is made; a second tap must neither start the slide again nor buy a replay.
    _replay.ReplayView->Group().SetInteractable(false);
    // The node may still be moving, for instance a warning on its way in, and two tweens would
    // fight over its position.
    tween::Kill(prev);
    // _whileShown owns the slide, so closing the panel midway also keeps MoveInReward from
    // running.
    _skipSlide = tween::LocalMoveX(prev, -_viewConfigs.ScreenOutDelta, _viewConfigs.MoveOutDuration)
                     .Ease(Ease::InBack)
                     .Owner(_whileShown)
                     .OnComplete([this, slideInReward] { MoveInReward(slideInReward); });
}

// Switches the rewards on before they are moved, then starts the clip for the claim row and the
// reward and coin delays for a win with fewer stars.
void StarsLevelCompleteView::MoveInReward(bool slideInReward) {
    SetReplayOffered(false);
    Play("1or2Stars-Cont");
    _refs.RewardContainerView->Show(_viewConfigs.RewardContainerLessStarBaseDelay);
    SetUpRewardsAnimation(StarLevelCompleteViewContext::LessStars);
    if (slideInReward) {
        // The rewards enter from the side opposite to where the choice left. With a delta of 1500,
        // the choice goes to -1500 and the rewards travel from 1500 to 0. Without the slide, they
        // appear at the 0 that PlaceRewards set in Show.
        _stage.RewardContainer->SetAnchoredX(_viewConfigs.ScreenOutDelta);
        _skipSlide = tween::AnchoredMoveX(_stage.RewardContainer, 0, _viewConfigs.MoveInDuration).Ease(Ease::OutBack);
    }
    Systems().AnalyticsSystem().LogUIInteraction("level_complete", "level_complete", "level_complete_shown",
                                                 "full_screen");
}

} // namespace velkit
