#pragma once

#include "Velkit/IAP/IIAPListener.h"
#include "Velkit/IAP/IIAPResponse.h"
#include "Velkit/IAP/IIAPViewContainer.h"
#include "Velkit/IAP/TransactionRecord.h"
#include "Velkit/UI/Widgets/Buttons.h"

namespace velkit {

struct BaseIAPViewRefs {
    Ref<ui::Button> BuyButton;
    // A card may lack these.
    Ref<AdaptiveText> PriceText;
    Ref<ui::Node> Tag;
    Ref<AdaptiveText> TagText;
};

/// A buy card: every button that sells something belongs to one. It lives on a UI node.
class BaseIAPView : public Component, public IIAPResponse {
public:
    BaseIAPViewRefs& Refs() { return _refs; }
    /// For placing it.
    ui::Node& Root() const { return dynamic_cast<ui::Node&>(GetNode()); }
    const BaseIAPViewData& ViewData() const { return _IAPViewData; }

    /// Sets the card up the first time; later it only takes the arguments.
    virtual void Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                            Ref<IIAPViewContainer> container);
    /// Takes other data, and fetches the price anew.
    virtual void Show(const IAPInteractionData& context, const BaseIAPViewData& data);
    virtual void Hide() {}
    virtual void BuyItem();

    void PurchaseSucceeded() override;
    void PurchaseFailed() override;
    void PurchaseProcessed() override { SetInteractableState(true); }

    void SetPrice(const TextData& price);
    void SetInteractableState(bool isInteractable) { _refs.BuyButton->SetInteractable(isInteractable); }
    void SetState(bool isShown) { GetNode().SetActive(isShown); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitializePrice();
    virtual void InitializeView() {}
    /// Hides the card when the owner says that the offer is over.
    virtual void PurchaseSuccessfull(const IAPPurchaseResponseData& response) { SetState(response.IsIAPAvailable); }

    /// Throws when the card has been given no offer.
    const IAPData& Entry() const;
    const BaseIAPViewConfig& ViewConfigs() const;
    void UpdateTag();

    BaseIAPViewData _IAPViewData;
    IAPInteractionData _Context;

private:
    void InitialzieInApp();
    bool CanStartStorePurchase();

    BaseIAPViewRefs _refs;
    Ref<IIAPViewContainer> _viewContainer;
    std::optional<TransactionRecord> _Product;
    bool _isInitialized = false;
};

namespace widgets {

/// Gives a card its button, which shows the price.
BaseButton& AddBuyButton(BaseIAPView& card, Node& parent, Vec2 size, std::string_view name = "Buy");
/// A card that is nothing but its button, which is a `BaseButton` of that name.
BaseIAPView& BuyButton(Node& parent, std::string_view name = "Buy", Vec2 size = buttonsize::Large);

} // namespace widgets

} // namespace velkit
