/*
 * Runs the pop-up that offers a revive, from the moment it is filled until one of the model's two
 * callbacks is called. `Show` copies the model into `_viewContext`, which the setters and button
 * handlers then read. Coins, a rewarded ad, a free use and a shop purchase all end in `Revive`,
 * while the close button goes through the warnings to `RejectCallback`. `_isReviving` keeps these
 * paths apart: once a paid, watched or bought revive is under way, it makes taps on coins, ad and
 * close do nothing.
 */
#include "Velkit/Revive/ReviveView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Revive/ReviveSpeechBubble.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

void LogOffer(std::string_view action, std::string_view type) {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, "revive_view", type);
}

// With infinite lives active, losing the level costs no life, so both forms of the lives warning
// are skipped.
bool IsLifeAtStake() {
    return !Systems().LivesSystem().IsInfiniteLivesActive();
}

} // namespace

void ReviveView::Initialize() {
    BasePopUpView::Initialize();
    _viewRefs.RewardAnimationController->Initialize();
    _viewRefs.WarningView->Initialize();
    _viewRefs.Offers->Initialize(*this);
    _viewRefs.HoldToSeeBoardObj->Initialize(*this);
    EventManager::DoFireReviveOptionShownEvent();
}

void ReviveView::InitializeButtons() {
    OnTap(_viewRefs.ReviveWithCoinsButton, [this] { OnReviveWithCoinsButtonClicked(); });
    OnTap(_viewRefs.ReviveWithRVButton, [this] { OnReviveWithRVButtonClicked(); });
    OnTap(_viewRefs.FreeReviveButton, [this] { OnFreeReviveButtonClicked(); });
    OnTap(_viewRefs.CloseButton, [this] { OnCloseButtonClicked(); });
}

void ReviveView::Show(const std::any& model) {
    // Must come first, because the icon, price, rewards and callbacks below are all read from
    // `_viewContext`.
    _viewContext = ModelAs<ReviveViewData>(model);
    BasePopUpView::Show(model);
    // A successful revive leaves this flag true, so without the reset a second showing would
    // ignore its coin, ad and close buttons.
    _isReviving = false;
    _viewRefs.Offers->SetBlockerState(false);
    Reset();
    SetReviveTypeData();
    SetDefaultProperties();
    _viewRefs.LivesPanel->Show(*this);
    _viewRefs.CurrencyView->Show();
    SetButtons();
    SetRewards();
    ShowOffers(0.1f);
    _viewRefs.WarningView->Reset();
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_viewRefs.RewardAnimationController);
    // Only the paid choice counts as an impression; a free revive is shown without logging one.
    if (!Systems().ReviveSystem().IsFreeReviveAvailable()) {
        LogOffer("impression", "null");
    }
}

void ReviveView::Hide() {
    BasePopUpView::Hide();
    _viewRefs.WarningView->Reset();
    _viewRefs.Offers->Hide();
    _viewRefs.LivesPanel->Hide();
    _viewRefs.CurrencyView->Hide();
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_viewRefs.RewardAnimationController);
    // Pairs with the `AddWarning` in `SetDefaultProperties`, and is called whether or not this
    // showing added one.
    Systems().WarningSystem().RemoveWarning(WarningType::Lives);
}

void ReviveView::SetReviveTypeData() {
    // A type without an entry is logged and leaves icon, heading and message as they were. The
    // rest of the screen is still set up, so the player can go on.
    const ReviveTypeViewConfigs* look = _viewRefs.ReviveViewConfigs.GetConfig(_viewContext.ReviveType);
    if (!look) {
        Log::Error("The revive screen has no look for {}", _viewContext.ReviveType);
        return;
    }
    _viewRefs.ReviveIcon->SetSprite(look->Icon);
    // Sizing follows the sprite, so the new sprite has to be set first; position and scale then
    // adjust it for this type.
    _viewRefs.ReviveIcon->SetNativeSize();
    _viewRefs.ReviveIcon->SetAnchoredPosition(look->ImagePosition);
    _viewRefs.ReviveIcon->SetLocalScale(look->ImageScale);
    _viewRefs.Heading->SetTextData(look->ReviveHeaderTextData);
    _viewRefs.ReviveMessage->SetTextData(ReviveMessage(*look));
}

TextData ReviveView::ReviveMessage(const ReviveTypeViewConfigs& look) const {
    // The count is filled into a local `TextData`, because `look` is the shared configuration and
    // is read again at the next showing.
    TextData message = look.ReviveMessageTextData;
    // The stars given back follow the remote settings; the text picks the noun's form for the count.
    const ReviveSystem& revives = Systems().ReviveSystem();
    const ReviveType type = _viewContext.ReviveType;
    // A free revive gives the ad's amount, just as `SetRewards` puts the ad reward in the free
    // button's bubble.
    const int stars =
        revives.IsFreeReviveAvailable() ? revives.GetReviveRewardOnRv(type) : revives.GetReviveRewardOnCoins(type);
    message.SetArgs({stars});
    return message;
}

void ReviveView::SetDefaultProperties() {
    // Undoes what an earlier showing may have left behind: the offer slid out to the side and the
    // lives step in its place.
    _lifeWarningShown = false;
    _viewRefs.LivesWarningContainer->SetActive(false);
    _viewRefs.LivesWarningContainer->SetAnchoredX(0);
    _viewRefs.ReviveContainer->SetAnchoredX(0);
    // The life at stake is announced in one of two ways. Either it joins the warning system here,
    // or `OnCloseButtonClicked` gives it a step of its own; the same setting decides both, so it
    // is not shown twice.
    if (!_viewRefs.ReviveViewConfigs.CanShowLivesWarningSeperately && IsLifeAtStake()) {
        Systems().WarningSystem().AddWarning(WarningType::Lives);
    }
}

void ReviveView::SetButtons() {
    const ReviveSystem& revives = Systems().ReviveSystem();
    // The free button and the paid group exclude each other. The ad button has a further condition
    // of its own.
    _viewRefs.FreeReviveButton->SetActive(revives.IsFreeReviveAvailable());
    _viewRefs.MonetizedReviveButtons->SetActive(!revives.IsFreeReviveAvailable());
    _viewRefs.ReviveWithRVButton->SetActive(revives.CanReviveOnRv());
    _viewRefs.HoldToSeeBoardObj->GetNode().SetActive(revives.IsHoldToSeeBoardEnabled());
    _viewRefs.ReviveWithCoinsButton->Price->SetText(std::to_string(_viewContext.ReviveCost));
}

void ReviveView::SetRewards() {
    const ReviveSystem& revives = Systems().ReviveSystem();
    // Rewards of its own replace the bubbles: they are hidden, though their amounts are still set,
    // and one text takes over. If the system answers 15, `extra` becomes "+15" and appears both in
    // `ExtraTimeText` and as the argument of the coin button's label. Otherwise that label is the
    // plain continue text.
    const bool hasOwnReward = revives.IsTypeInList();
    const auto tag = [hasOwnReward](ReviveSpeechBubble& bubble, float amount) {
        bubble.GetNode().SetActive(!hasOwnReward);
        bubble.SetReward(amount);
    };
    tag(*_viewRefs.RewardOnCoins, _viewContext.ReviveRewardOnCoins);
    tag(*_viewRefs.RewardOnRv, _viewContext.ReviveRewardOnRv);
    tag(*_viewRefs.RewardForFree, _viewContext.ReviveRewardOnRv);

    TextData mainText = Key::Common_Continue;
    _viewRefs.ExtraTimeText->SetActive(hasOwnReward);
    if (hasOwnReward) {
        const std::string extra = fmt::format("+{}", revives.GetReviveRewardOnCoins(ReviveType::BombDepleted));
        _viewRefs.ExtraTimeText->SetText(extra);
        mainText = {Key::Common_Get, {extra}};
    }
    _viewRefs.ReviveWithCoinsButton->Label->SetTextData(mainText);
}

void ReviveView::ShowOffers(float floaterDelay) {
    _viewRefs.Offers->Show({IAPInteractionContext::LevelEnd, NameOf(IAPOfferTriggerContext::Revive)}, floaterDelay);
}

void ReviveView::UpdateOffers() {
    // Hides before showing again, so the offers are set up afresh after the market closes or a
    // payment falls short. No floater delay is wanted then, as the screen is already in place.
    _viewRefs.Offers->Hide();
    ShowOffers(0);
}

void ReviveView::OnLivesRefilled() {
    _viewRefs.CurrencyView->UpdateCountOnDeduction(Systems().LivesSystem().RefillCost());
}

void ReviveView::OnReviveWithCoinsButtonClicked() {
    if (_isReviving) {
        return;
    }
    LogOffer("click", "coin");
    // Without enough coins there is nothing to count down, so the payment is tried at once and its
    // failure brings the offers.
    if (!Systems().ReviveSystem().CanPurchaseRevive()) {
        PayForRevive();
        return;
    }
    // Set before the count-down, as the coins are only taken when it ends. Until then a second tap
    // or a close must not start anything else.
    _isReviving = true;
    _viewRefs.CurrencyView->UpdateCountOnDeduction(_viewContext.ReviveCost,
                                                   Bind(WhileShown(), [this] { PayForRevive(); }));
}

void ReviveView::PayForRevive() {
    // With too few coins, and they may have gone during the count-down, this opens the coin offers instead.
    _isReviving = Systems().ReviveSystem().PurchaseRevive(Bind(WhileShown(), [this] { UpdateOffers(); }));
    // The assignment above also releases the lock taken before the count-down: a failed purchase
    // sets `_isReviving` to false, and the buttons work again.
    if (_isReviving) {
        EventManager::DoFireReviveSuccessEvent();
        Revive(ReviveSelection::Coins);
    }
}

void ReviveView::OnReviveWithRVButtonClicked() {
    if (_isReviving) {
        return;
    }
    // `_isReviving` is not set yet, since the ad may end without a reward; `AdShown` sets it on
    // success.
    Systems().AdSystem().ShowRewardedAd({.Placement = "revive",
                                         .CallBack = Bind(WhileShown(), [this](bool result) { AdShown(result); }),
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true});
    LogOffer("click", "rv");
}

void ReviveView::AdShown(bool result) {
    // Another revive may have begun while the ad was running. Its reward is then dropped, so that
    // `ReviveCallback` is not called for both.
    if (result && _isReviving) {
        return;
    }
    if (result) {
        _isReviving = true;
        Log::Info("AD SHOWN || PID: revive");
        EventManager::DoFireReviveSuccessEvent();
        Systems().ReviveSystem().AdReviveUsed();
        Revive(ReviveSelection::Rv);
        LogOffer("rv_success", "rv");
    }
    PlayButtonImpact();
}

void ReviveView::OnFreeReviveButtonClicked() {
    // The use is reported before `Revive`, so it is already recorded when the callback runs.
    Systems().ReviveSystem().FreeReviveUsed();
    EventManager::DoFireReviveSuccessEvent();
    Revive(ReviveSelection::Free);
}

void ReviveView::PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 viewPosition) {
    // Blocks the close button while the rewards are presented, so a player who has paid cannot
    // fail the level in the meantime.
    _isReviving = true;
    _viewRefs.Offers->Purchased(rewards, viewPosition, Bind(WhileShown(), [this] { ReviveOnIAP(0.5f); }));
    // With rewards there are two routes to the revive: half a second after the offers report back,
    // or three seconds from now. Both are tied to `WhileShown()`. With an empty list only the
    // first remains.
    if (!rewards.empty()) {
        ReviveOnIAP(3);
    }
}

void ReviveView::ReviveOnIAP(float delay) {
    tween::DelayedCall(WhileShown(), delay, [this] { Revive(ReviveSelection::Coins); });
}

void ReviveView::Revive(ReviveSelection selection) {
    // `_viewContext` is still read after closing, so `Close` must neither destroy this view nor
    // clear the model.
    Close();
    Invoke(_viewContext.ReviveCallback, selection);
}

void ReviveView::OnCloseButtonClicked() {
    // A revive that is under way must not find the level already failed.
    if (_isReviving) {
        return;
    }
    // May stop the slide to the lives step halfway. Its `OnKill` then puts the offer fully aside,
    // but `MoveInLives` is not reached.
    _tween.Kill();
    // Each tap goes one step further. The first may bring the lives step; later ones show warnings
    // for as long as `CanShowWarnings()` holds, and only then is the level rejected.
    if (_viewRefs.ReviveViewConfigs.CanShowLivesWarningSeperately && !_lifeWarningShown && IsLifeAtStake()) {
        MoveOutForLives();
        return;
    }
    // Finishes by hand what a stopped slide left undone: the lives step is in the middle if it was
    // reached, and hidden if not.
    _viewRefs.LivesWarningContainer->SetActive(_lifeWarningShown);
    _viewRefs.LivesWarningContainer->SetAnchoredX(0);
    if (Systems().WarningSystem().CanShowWarnings()) {
        // The warning replaces whichever container is in view at this point.
        _viewRefs.WarningView->ShowWarning(_lifeWarningShown ? *_viewRefs.LivesWarningContainer
                                                             : *_viewRefs.ReviveContainer);
        return;
    }
    Invoke(_viewContext.RejectCallback);
    Close();
}

bool ReviveView::IsEntering() const {
    return BasePopUpView::IsEntering() || _tween.IsActive() || _viewRefs.WarningView->IsSliding();
}

void ReviveView::MoveOutForLives() {
    const auto outX = -static_cast<float>(_viewRefs.WarningConfigs.MoveDelta);
    // Set before the slide starts, so a tap during it moves on to the next step instead of
    // starting the slide again.
    _lifeWarningShown = true;
    _tween = tween::AnchoredMoveX(_viewRefs.ReviveContainer, outX, _viewRefs.WarningConfigs.ContainerMoveOutDuration)
                 .Ease(Ease::InBack)
                 .Owner(WhileShown())
                 .OnComplete([this] { MoveInLives(); })
                 .OnKill([this, outX] { _viewRefs.ReviveContainer->SetAnchoredX(outX); });
}

void ReviveView::MoveInLives() {
    _viewRefs.LivesWarningContainer->SetActive(true);
    // Enters from the side opposite to where the offer left. With a `MoveDelta` of 1000 the offer
    // goes to -1000, and this container travels from 1000 to 0.
    _viewRefs.LivesWarningContainer->SetAnchoredX(static_cast<float>(_viewRefs.WarningConfigs.MoveDelta));
    _tween = tween::AnchoredMoveX(_viewRefs.LivesWarningContainer, 0, _viewRefs.WarningConfigs.ContainerMoveInDuration)
                 .Ease(Ease::OutBack)
                 .Owner(WhileShown());
}

void ReviveView::FadeTo(float alpha, float seconds) {
    // A release can come while the hold is still fading out; two fades on one group would fight
    // over its alpha.
    tween::Kill(*_viewRefs.Container);
    tween::Fade(_viewRefs.Container, alpha, seconds).Ease(Ease::Linear);
    // Switches at once rather than when the fade ends: buttons that are vanishing take no taps,
    // and returning ones work immediately.
    _viewRefs.Container->SetInteractable(alpha > 0);
}

void ReviveView::Reset() {
    // A fade still running would overwrite the alpha set below.
    tween::Kill(*_viewRefs.Container);
    _viewRefs.Container->SetAlpha(1);
    _viewRefs.Container->SetInteractable(true);
}

} // namespace velkit
