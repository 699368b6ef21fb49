/*
 * Runs a buy card from showing its price to passing on the outcome of a purchase. `Initialize`
 * supplies the offer and the container that the other steps need. The store's answer is kept in
 * `_Product`, and a store purchase does not start without it. `BuyItem` blocks the card and hands
 * it to the IAP life cycle, and `PurchaseSucceeded` or `PurchaseFailed` frees it and informs the
 * listener and the container.
 */
#include "Velkit/IAP/BaseIAPView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/IAP/IAPLifeCycle.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {
namespace {

constexpr auto UnknownPrice = "____";

void ShowToast(LocalizedTextKeys text) {
    Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{{0, -4.2f, 100}, false, Localized(text)}});
}

} // namespace

void BaseIAPView::Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                             Ref<IIAPViewContainer> container) {
    _Context = context;
    _IAPViewData = data;
    _viewContainer = container;
    // Later calls only replace the data, which is why `Show` refreshes the price itself.
    if (!std::exchange(_isInitialized, true)) {
        InitializePrice();
        InitializeView();
    }
}

void BaseIAPView::Show(const IAPInteractionData& context, const BaseIAPViewData& data) {
    Initialize(context, data, _viewContainer);
    // Forgetting the product makes `InitializePrice` ask the store again even if the offer has the
    // same ID.
    _Product.reset();
    InitializePrice();
}

void BaseIAPView::OnEnable() {
    _refs.BuyButton->OnClick.Subscribe(*this, [this] { BuyItem(); });
}

void BaseIAPView::OnDisable() {
    if (_refs.BuyButton) {
        _refs.BuyButton->OnClick.Unsubscribe(*this);
    }
}

void BaseIAPView::InitializePrice() {
    if (!Entry().IsInapp()) {
        SetPrice(Key::Common_Free);
    } else if (!_Product || _Product->SkuId != Entry().ProductId()) {
        // Stays on the card until the store answers for this product.
        SetPrice(UnknownPrice);
        InitialzieInApp();
    }
}

void BaseIAPView::InitialzieInApp() {
    const auto showPrice = [this](const TransactionRecord& product) {
        // The card may have moved on to another product while the store was starting.
        if (product.SkuId == Entry().ProductId()) {
            _Product = product;
            SetPrice(product.LocalizedStringPrice);
        }
    };
    Systems().IAPSystem().FetchProductInfo(Entry().ProductId(), Bind(*this, showPrice));
}

void BaseIAPView::BuyItem() {
    PlayButtonImpact();
    // An offer that is not sold through the store skips these checks and goes straight to the life
    // cycle.
    if (Entry().IsInapp() && !CanStartStorePurchase()) {
        return;
    }
    // Comes before the purchase, so that a second tap cannot start another, and so that an answer
    // given during the call is not followed by a blocked card.
    SetInteractableState(false);
    Systems().IAPLifeCycle().ProcessPurchase({*this, &Entry()}, _Context);
}

bool BaseIAPView::CanStartStorePurchase() {
    // Logged ahead of the checks, so taps that are then turned away count too.
    Systems().AnalyticsSystem().LogIAPPurchase(Entry().ProductId(), _Context);
    if (!_Product) {
        // The tap serves as a retry: it asks for the price again, and the player can buy once that
        // has arrived.
        InitializePrice();
        return false;
    }
    if (!Utility::IsInternetAvailable()) {
        ShowToast(Key::InternetConnectionNotAvailable);
        return false;
    }
    if (Systems().StateSavingSystem().IsGameReloadRequired()) {
        ShowToast(Key::SyncingUserState);
        return false;
    }
    return true;
}

void BaseIAPView::PurchaseSucceeded() {
    SetInteractableState(true);
    // The answer may move the card on to the next offer.
    const IAPData& bought = Entry();
    // Calling `Entry()` again after this line could give the next offer's rewards instead of those
    // just bought.
    PurchaseSuccessfull(_IAPViewData.IAPListener->PurchaseSucceeded(_Context.IAPInteractionContext));
    _viewContainer->PurchaseSucess(bought.Rewards, GetNode().Position());
}

void BaseIAPView::PurchaseFailed() {
    SetInteractableState(true);
    _IAPViewData.IAPListener->PurchaseFailed();
    _viewContainer->PurchaseFail();
}

void BaseIAPView::SetPrice(const TextData& price) {
    if (_refs.PriceText) {
        _refs.PriceText->SetTextData(price);
    }
}

// Throws when no offer is set, so callers can use the result without a null check.
const IAPData& BaseIAPView::Entry() const {
    if (!_IAPViewData.MonetizationData) {
        throw InvalidOperationError("The buy card has no offer");
    }
    return *_IAPViewData.MonetizationData;
}

const BaseIAPViewConfig& BaseIAPView::ViewConfigs() const {
    if (!_IAPViewData.IAPViewConfigs) {
        throw InvalidOperationError("The buy card has no look");
    }
    return *_IAPViewData.IAPViewConfigs;
}

void BaseIAPView::UpdateTag() {
    // Only `Tag` is tested, so a card that has one needs `TagText` as well.
    if (_refs.Tag) {
        const BaseIAPViewConfig& configs = ViewConfigs();
        _refs.Tag->SetActive(configs.ActiveTagText);
        _refs.TagText->SetText(configs.TagText.Key, {configs.TagText.Text});
    }
}

// Has to run before the card is enabled, because `OnEnable` subscribes to `BuyButton` directly.
// The button's own label becomes the price text, which starts as the placeholder.
BaseButton& widgets::AddBuyButton(BaseIAPView& card, Node& parent, Vec2 size, std::string_view name) {
    BaseButton& button = Button(parent, name, UnknownPrice, UIColor::Green, {.Size = size});
    card.Refs().BuyButton = button;
    card.Refs().PriceText = button.Label;
    return button;
}

BaseIAPView& widgets::BuyButton(Node& parent, std::string_view name, Vec2 size) {
    return Instantiate<BaseIAPView, ui::Node>(
        parent, "BuyCard", [&](ui::Node& root, BaseIAPView& card) { AddBuyButton(card, root.Size(size), size, name); });
}

} // namespace velkit
