/*
 * Fills the shared purchase layout from one power-up and sells it for coins or for an ad. `Show`
 * keeps the model, which the button handlers read when tapped, so it has to run before them. The
 * handlers leave stock, payment and selection to `BasePowerup` and see to the order of callback
 * and closing.
 */
#include "Velkit/Powerups/BuyPrelevelPowerupsPopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/ViewTemplate.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {
namespace {

void BuildBuyPowerup(ui::Node& root, BuyItemPopupRefs& refs) {
    BuildBuyItemPopup(root, refs, Key::BuyPrelevelPowerupPopup_Heading, Key::BuyPrelevelPowerupPopup_Description);
}

const ViewTemplate<BuyPrelevelPowerupsPopupView> Registration{Views::BuyPrelevelPowerupPopup, BuildBuyPowerup};

} // namespace

void BuyPrelevelPowerupsPopupView::Show(const std::any& model) {
    _viewContext = ModelAs<BuyPrelevelPowerupsPopupData>(model);
    const PowerupSettings& settings = _viewContext.ClickedPowerup->Settings();
    Present({.Picture = settings.PowerupSprite,
             .Name = settings.PowerupName,
             .Cost = settings.Cost,
             .AmountOnCoins = settings.AmountOnCoins,
             // An ad promises one, however many it pays.
             .AmountOnRv = 1,
             .CanPurchaseFromCoins = settings.CanPurchaseFromCoins,
             .CanPurchaseFromRv = settings.CanPurchaseFromRv,
             .Placement = fmt::format("powerup_{}", _viewContext.ClickedPowerup->PowerupType())});
}

void BuyPrelevelPowerupsPopupView::InitializeButtons() {
    // The close button plays the closing animation first and hides the view through `CloseView`;
    // the purchase paths hide it directly.
    OnTap(_viewRefs.CloseButton, [this] { AnimateOut(CloseView); });
    OnTap(_viewRefs.ViewRVButton, [this] { OnViewRVButtonPressed(); });
    OnTap(_viewRefs.PayButton, [this] { OnPayButtonPressed(); });
}

void BuyPrelevelPowerupsPopupView::OnViewRVButtonPressed() {
    const BasePowerup& powerup = *_viewContext.ClickedPowerup;
    // The reward carries the configured amount, not the 1 that `Show` presents: with `AmountOnRV`
    // 3, it is 3, as `OnRVWatched` adds.
    const auto amount = static_cast<float>(powerup.Settings().AmountOnRV);
    const GameReward reward(Utility::ToRewardType(powerup.PowerupType()), amount);
    WatchAd(fmt::format("prelevel_powerup_{}", powerup.PowerupType()), reward, [this] {
        // Stock and selection are updated before `SuccessCallback`, so that it finds the power-up
        // already in hand.
        _viewContext.ClickedPowerup->OnRVWatched();
        Invoke(_viewContext.SuccessCallback);
        CloseView();
        Log("rv_success", "rv");
    });
}

void BuyPrelevelPowerupsPopupView::OnPayButtonPressed() {
    BasePowerup& powerup = *_viewContext.ClickedPowerup;
    if (!powerup.CanBuyBooster()) {
        // The popup is hidden before the shop is asked for, and `SuccessCallback` is not called on
        // this path.
        CloseView();
        powerup.OpenShop();
        return;
    }
    CountDown(powerup.Settings().Cost, [this] {
        // `BuyFromCoins` checks the balance again when it runs, so if the coins no longer suffice
        // it opens the shop and deducts nothing.
        _viewContext.ClickedPowerup->BuyFromCoins(_viewContext.SuccessCallback);
        CloseView();
    });
}

void BuyPrelevelPowerupsPopupView::CloseView() {
    Systems().UISystem().HideView(Views::BuyPrelevelPowerupPopup);
}

} // namespace velkit
