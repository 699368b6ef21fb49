/*
 * Offers a booster for coins or for a watched ad while the level is paused. Show presents the
 * booster's settings, pauses the level and hides the banner; CloseView undoes both, and the close
 * button and the two purchases all end in it. Layout, presentation and countdown come from
 * BuyItemPopup, which this class feeds with the booster's values.
 */
#include "Velkit/Booster/Popups/BuyBoosterPopupView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Booster/BoosterViewModels.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {
namespace {

void BuildBuyBooster(ui::Node& root, BuyItemPopupRefs& refs) {
    BuildBuyItemPopup(root, refs, Key::BuyBoosterPopup_Heading, Key::BuyBoosterPopup_Description);
}

const ViewTemplate<BuyBoosterPopupView> Registration{Views::BuyBoosterPopup, BuildBuyBooster};

} // namespace

void BuyBoosterPopupView::Initialize() {
    BuyItemPopup::Initialize();
    // Made once for the life of the view; Show announces it to the reward system and Hide
    // withdraws it.
    _rewardAnimationController = widgets::RewardAnimator(GetNode(), {.Counter = _viewRefs.CurrencyView});
    _rewardAnimationController->Initialize();
}

void BuyBoosterPopupView::InitializeButtons() {
    // Shared by the close button and the overlay behind the popup. The level stays paused until
    // the exit animation is over, whereas the purchases call CloseView directly.
    const auto close = [this] { AnimateOut([this] { CloseView(); }); };
    OnTap(_viewRefs.CloseButton, close);
    OnTap(widgets::TapArea(*_viewRefs.Overlay, "TapOverlay"), close);
    OnTap(_viewRefs.ViewRVButton, [this] { OnViewRVButtonPressed(); });
    OnTap(_viewRefs.PayButton, [this] { OnPayButtonPressed(); });
}

void BuyBoosterPopupView::Show(const std::any& model) {
    _booster = ModelAs<BuyBoosterPopupData>(model).ClickedBooster;
    const BoosterSettings& settings = _booster->Settings();
    Present({.Picture = settings.ViewConfig.BoosterUnlockPopupSprite,
             .Name = settings.ViewConfig.BoosterNameTextData,
             .Cost = settings.Cost,
             .AmountOnCoins = settings.AmountOnCoins,
             .AmountOnRv = settings.AmountOnRv,
             .CanPurchaseFromCoins = settings.CanPurchaseFromCoins,
             .CanPurchaseFromRv = settings.CanPurchaseFromRv,
             .Placement = fmt::format("buyBooster_{}", _booster->BoosterType())});
    // Paired with the resume in CloseView. Hide does not resume the level, so a new way out of
    // this popup has to go through CloseView as well.
    Systems().LevelSystem().PauseLevel();
    Systems().RewardAnimationSystem().RewardAnimationControllerShown(*_rewardAnimationController);
    Systems().AdSystem().HideBannerAd({});
}

void BuyBoosterPopupView::Hide() {
    Systems().RewardAnimationSystem().RewardAnimationControllerHidden(*_rewardAnimationController);
    BuyItemPopup::Hide();
}

void BuyBoosterPopupView::OnViewRVButtonPressed() {
    const BoosterType type = _booster->BoosterType();
    const GameReward reward(Utility::ToRewardType(type), static_cast<float>(_booster->Settings().AmountOnRv));
    // Closing and crediting sit in the callback given to WatchAd, so the press by itself leaves
    // the popup open and the level paused.
    WatchAd(fmt::format("booster_{}", type), reward, [this] {
        // Closing resumes the level, so it comes before the arming that holds it again.
        CloseView();
        _booster->OnRVWatched();
        Log("success", "rv");
    });
}

void BuyBoosterPopupView::OnPayButtonPressed() {
    Systems().CurrencySystem().UpdateCurrencyViewOnTop(CurrencyType::Coin, *_viewRefs.CurrencyView);
    Log("click", "coin");
    // Without enough to pay, the shop opens and the popup stays up behind the early return;
    // nothing is spent.
    if (!_booster->CanBuyBooster()) {
        _booster->OpenShop(false);
        Log("fail", "coin");
        return;
    }
    // The cost is counted down first; the booster is bought when the countdown calls back, and
    // then the popup closes.
    CountDown(_booster->Settings().Cost, [this] {
        _booster->BuyFromCoins(false);
        CloseView();
    });
    Log("success", "coin");
}

// Restores what Show changed and then hides the view. On the coin path it runs after BuyFromCoins,
// so the refreshed booster view already reflects the purchase.
void BuyBoosterPopupView::CloseView() {
    Systems().LevelSystem().ResumeLevel();
    Systems().AdSystem().ShowBannerAd({});
    _booster->UpdateBoosterView();
    Systems().UISystem().HideView(Views::BuyBoosterPopup);
}

} // namespace velkit
