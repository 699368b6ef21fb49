#pragma once

#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/ResourcePool/Pool.h"
#include "engine/ui/scroll/Carousel.h"

namespace velkit {

NAMED_ENUM(LevelEndType, Revive, LifeDeduction);

/// The carousel of offers under the revive and lives popups. A product's card is made once, and kept.
class LevelEndOffersView : public Component {
public:
    LevelEndOffersView(ui::Carousel& carousel, ui::Node& toggleContainer, bool canShowReviveFloater)
        : _simpleScroll(carousel), _toggleContainer(toggleContainer), _canShowReviveFloater(canShowReviveFloater) {}

    ui::Node& Root() const { return static_cast<ui::Node&>(GetNode()); }

    void Initialize(IIAPViewContainer& handler);
    /// Answers whether there is any.
    bool SetAvailableOffers(LevelEndType type);
    /// A new card's floater takes its place after `delay` seconds.
    void Show(const IAPInteractionData& context, float delay);
    void Hide();
    void IAPPurchased() { Hide(); }

private:
    BaseIAPView& CardFor(const BaseIAPViewData& offer, const IAPInteractionData& context, float delay);
    void SnapToPage(int centeredPanel);

    Ref<ui::Carousel> _simpleScroll;
    Ref<ui::Node> _toggleContainer;
    bool _canShowReviveFloater;

    Ref<IIAPViewContainer> _viewContainerHandler;
    OrderedMap<std::string, Ref<BaseIAPView>> _iapDict;
    std::optional<Pool<ui::Panel>> _toggleButtons;
    std::vector<BaseIAPViewData> _offers;
};

namespace widgets {

LevelEndOffersView& LevelEndOffers(Node& parent, bool showsReviveFloater);

} // namespace widgets

} // namespace velkit
