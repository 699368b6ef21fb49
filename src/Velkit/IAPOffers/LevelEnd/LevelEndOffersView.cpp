/*
 * Shows a set of offers as cards in a carousel, with a row of page marks below. Initialize() comes
 * first, since it makes the pool that Show() draws marks from; then SetAvailableOffers() picks the
 * offers and Show() lays them out. Cards are kept by product id from one showing to the next,
 * while marks go back to the pool in Hide(). The carousel reports the centred page to
 * SnapToPage(), which restyles the marks and logs the offer.
 */
#include "Velkit/IAPOffers/LevelEnd/LevelEndOffersView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/Cards/CardLayouts.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/IAPOffers/LevelEnd/LevelEndOffersSpeechBubbleText.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr int MostToggles = 10;
/// From the card's top edge.
const Vec2 FloaterPosition{-40, 0};

ui::Panel& MakeToggle(Node& parent) {
    return ui::AddPanel(parent, {.Radius = ui::FullyRound}).Named("Page").Size(28);
}

} // namespace

void LevelEndOffersView::Initialize(IIAPViewContainer& handler) {
    _viewContainerHandler = handler;
    _toggleButtons.emplace(GetNode(), MakeToggle, 0, MostToggles);
    _simpleScroll->OnPageCentred.Subscribe(*this, [this](int centered, int /*selected*/) { SnapToPage(centered); });
}

bool LevelEndOffersView::SetAvailableOffers(LevelEndType type) {
    const IAPOffersSystem& registry = Systems().IAPOffersSystem();
    _offers = type == LevelEndType::Revive ? registry.GetLevelFailOffers() : registry.GetLifeDeductionOffers();
    return !_offers.empty();
}

void LevelEndOffersView::Show(const IAPInteractionData& context, float delay) {
    // Puts away the cards and marks of the last showing, as the new offers may be others.
    Hide();
    for (const BaseIAPViewData& offer : _offers) {
        BaseIAPView& card = CardFor(offer, context, delay);
        // Kept cards are still in their old order; moving each to the end in turn gives the order
        // of _offers.
        card.Root().SetAsLastSibling();
        card.SetState(true);

        ui::Panel& toggle = _toggleButtons->Get();
        toggle.SetParent(*_toggleContainer, false);
        // A lone offer needs no page mark. Its mark is still taken, but stays hidden.
        toggle.SetActive(_offers.size() > 1);
    }
    _simpleScroll->SetActive(!_offers.empty());
    Root().UpdateLayout();
    // Comes after the layout pass, so that the carousel starts from the cards just placed.
    _simpleScroll->Initialize();
}

BaseIAPView& LevelEndOffersView::CardFor(const BaseIAPViewData& offer, const IAPInteractionData& context, float delay) {
    const std::string& productId = offer.MonetizationData->ProductId();
    if (_iapDict.Contains(productId)) {
        // Its time left has changed since.
        _iapDict.At(productId)->Show(context, offer);
        return *_iapDict.At(productId);
    }
    BaseIAPView& card = cards::FromConfigs(_simpleScroll->Content(), offer);
    card.Root().Named(offer.MonetizationData->Name);
    card.Initialize(context, offer, _viewContainerHandler);
    // The floater is made along with the card, so `delay` has no effect on a card that is shown
    // again.
    if (_canShowReviveFloater) {
        ui::Node& floater = LevelEndOffersSpeechBubbleText::Create(card.Root()).Hidden();
        floater.At(Anchor::TopRight, FloaterPosition, Anchor::Right);
        tween::DelayedCall(floater, delay, [&floater] { floater.SetActive(true); });
    }
    _iapDict.Set(productId, card);
    return card;
}

void LevelEndOffersView::Hide() {
    for (const auto& [productId, card] : _iapDict) {
        card->Hide();
        card->SetState(false);
    }
    // Before Initialize() there is no pool to reset.
    if (_toggleButtons) {
        _toggleButtons->Reset();
    }
    _simpleScroll->SetActive(false);
}

void LevelEndOffersView::SnapToPage(int centeredPanel) {
    for (int page = 0; const Ref<ui::Panel>& toggle : _toggleButtons->ActiveObjects()) {
        // The marks are taken to be in page order: with three cards and page 1 centred, the widths
        // are 28, 72 and 28.
        const bool isCentred = page++ == centeredPanel;
        toggle->Wide(isCentred ? 72 : 28).SetAlpha(isCentred ? 1 : 0.4f);
    }
    // An index outside _offers logs nothing, which also covers an empty list.
    if (centeredPanel >= 0 && centeredPanel < std::ssize(_offers)) {
        const std::string placement = "levelFail_" + _offers[centeredPanel].MonetizationData->Name;
        Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", placement, "null");
    }
}

LevelEndOffersView& widgets::LevelEndOffers(Node& parent, bool showsReviveFloater) {
    // As wide as the window, so that the next card peeks in at its edge on a wide screen too.
    auto& root = ui::Box(parent, "Offers").FillWidth().Tall(620);
    // It reaches past the cards, for their tags and shadows.
    auto& carousel = ui::AddCarousel(root, "Carousel", space::Roomy).Stretch({0, -64});
    auto& toggles = ui::Row(root, {.Gap = 20}).At(Anchor::Bottom, {0, -40}, Anchor::Top);
    return root.Add<LevelEndOffersView>(carousel, toggles, showsReviveFloater);
}

} // namespace velkit
