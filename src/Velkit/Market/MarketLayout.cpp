/*
 * Builds the shop's nodes once for two view names, the page and the separate screen. The shelves
 * start without cards, and MarketView fills them when it is shown. Order matters, since later
 * siblings lie over earlier ones: shelves, then awning and counters, then the blocker.
 */
#include "Velkit/IAP/Cards/CardLayouts.h"
#include "Velkit/Market/MarketView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

// This is 110 more than HeaderHeight, and cards scroll out of sight under that strip.
constexpr float AwningHeight = 440;
/// The shelves begin here, behind the awning's scallops.
constexpr float HeaderHeight = 330;
constexpr float CardGap = 72;

ui::Node& AddShelf(ui::Node& column, std::string_view name, const TextData& heading = {}) {
    auto& shelf = ui::Column(column, {.Gap = CardGap}).Named(name).Wide(cards::Width);
    // The packs shelf passes no heading and so gets none.
    if (!heading.IsEmpty()) {
        AddShelfHeading(shelf, heading);
    }
    return shelf;
}

void BuildMarket(ui::Node& root, MarketViewRefs& refs) {
    auto& panel = ui::Box(root, "Panel").Stretch();
    refs.Container = panel;
    refs.ContainerRect = panel;
    // It reaches below the screen, for the slide's overshoot.
    refs.BgImg = ui::AddPanel(panel).Named("Backdrop").Stretch({-1, -8, -1, -400}).Blocking();

    refs.Scroller = ui::AddScrollArea(panel, "Shelves").Stretch({0, HeaderHeight, 0, 0});
    auto& column = refs.Scroller->Content().AsColumn({.Gap = CardGap, .Padding = {0, 120, 0, 96}});
    refs.OffersShelf = AddShelf(column, "Offers", Key::Market_SpecialOffers);
    refs.BundlesShelf = AddShelf(column, "Bundles", Key::Common_Bundles);
    refs.PacksShelf = AddShelf(column, "Packs");
    refs.GiftShelf = AddShelf(column, "Gift", Key::Common_Free);
    // MarketView::Show uses one of these as the scroll area's lower inset: as a page the shelves
    // end 256 above the bottom, as a screen they reach it.
    refs.ScrollPositionForMainMenu = 256;
    refs.ScrollPositionForGameplay = 0;

    refs.HeaderImg = ui::AddImage(panel, {}, {.Tiled = true}).Dock(ui::Edge::Top, AwningHeight);
    // The counters and the close button keep to the window's corners, however wide the window.
    auto& bar = widgets::TopBar(ui::Box(panel, "Header").Dock(ui::Edge::Top, AwningHeight));
    refs.LivesView = widgets::LivesCounter(bar, IAPOfferTriggerContext::Market);
    refs.CurrencyView = widgets::CurrencyCounter(bar, {.OpensMarket = false});
    refs.CloseBtn = widgets::CloseButton(*bar.Parent()).At(ui::Anchor::TopRight, {-48, -120});

    // The currency counter must exist by now, because the animator is given it as its target.
    refs.RewardAnimationController = widgets::RewardAnimator(root, {.Counter = refs.CurrencyView});
    // Added last to cover the whole shop; it stays hidden until the shop slides out.
    refs.Blocker = ui::Box(root, "Blocker").Stretch().Blocking().Hidden();
}

const ViewTemplate<MarketView> PageRegistration{Views::Market, BuildMarket};
const ViewTemplate<MarketView> ScreenRegistration{Views::Shop, BuildMarket};

} // namespace
} // namespace velkit
