/*
 * Runs the popup that sells the premium track: it takes on the season's look, puts the battle pass
 * offer on a store card and counts down the time left. Show sets everything up and subscribes to
 * the clock; from then on Tick refreshes the timer and can switch the sale off, but not back on.
 * The view hands itself to the card as its container, and PurchaseSucess tells the listener and
 * closes the popup.
 */
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassPurchaseView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassView.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"

namespace velkit {

void BattlePassPurchaseView::Show(const std::any& model) {
    _battlePassPurchaseListener = ModelOr<Ref<IBattlePassPurchaseListener>>(model);
    BasePopUpView::Show(model);
    SetUpStoreButton();
    // Fills the timer without waiting for the clock. It comes after SetUpStoreButton so that a
    // pass which can no longer be offered overrides the sale that call may have switched on.
    Tick();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);

    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _viewRefs.Heading->SetTextData(look.Title);
    _viewRefs.BackgroundImage->SetSprite(look.PopupScene);
    const std::vector<GameRewardState> profileRewards = Systems().LiveOpsSystem().GetProfileRewards();
    _viewRefs.ProfileReward->SetActive(!profileRewards.empty());
    // Only the first profile reward is pictured. The check matters, as front() is undefined on an
    // empty vector.
    if (!profileRewards.empty()) {
        _viewRefs.ProfileImg->Initialize(profileRewards.front().GameReward, RewardContext::BattlePass);
    }
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "battle_pass", "null");
}

void BattlePassPurchaseView::Hide() {
    BasePopUpView::Hide();
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void BattlePassPurchaseView::Tick() {
    _viewRefs.TimerText->SetTextData(BattlePassTimerText(TheBattlePass().RemaingTime()));
    if (!TheBattlePass().CanShowBattlePassOffer()) {
        SetOnSale(false);
    }
}

void BattlePassPurchaseView::SetUpStoreButton() {
    const OfferCards offers = Systems().IAPOffersSystem().GetBattlePassOffer();
    // Last season's purchase hid it.
    _viewRefs.IAPView->SetState(true);
    // Without an offer the card stays visible but gets no new data here: its button turns grey and
    // its price reads Common_Finished.
    SetOnSale(!offers.empty());
    if (!offers.empty()) {
        const IAPInteractionData context{IAPInteractionContext::FullScreenOffer,
                                         NameOf(IAPOfferTriggerContext::BattlePass)};
        _viewRefs.IAPView->Initialize(context, offers.front(), *this);
        _viewRefs.IAPView->Show(context, offers.front());
    }
}

void BattlePassPurchaseView::SetOnSale(bool isOnSale) {
    // The card has the button's other switch, for while the store is busy.
    _viewRefs.IAPButton->SetEnabled(isOnSale);
    _viewRefs.IAPButton->SetColor(isOnSale ? UIColor::Green : UIColor::Grey);
    if (!isOnSale) {
        _viewRefs.IAPView->SetPrice(Key::Common_Finished);
    }
}

void BattlePassPurchaseView::PurchaseSucess(const std::vector<GameReward>&, Vec3) {
    // The listener is optional, since Show can be called without a model.
    if (_battlePassPurchaseListener) {
        _battlePassPurchaseListener->BattlePassPurchased();
    }
    Close();
}

void BattlePassPurchaseView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
}

} // namespace velkit
