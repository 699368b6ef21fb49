#include "Velkit/Ads/Views/AdConsentFullScreenView.h"
#include "Velkit/IAP/Cards/CardLayouts.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildAdConsent(ui::Node& root, AdConsentFullScreenViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Sky);
    auto& column = ui::Column(content, {.Gap = 80}).Wide(cards::Width).At(0, -40);
    widgets::Showcase(column, "common/video", 520);
    auto& words = ui::Column(column, {.Gap = space::Snug}).Wide(1120);
    widgets::Title(words, Key::AdConsentFullScreenView_Heading);
    widgets::Paragraph(words, Key::AdConsentFullScreenView_Description);
    refs.NoAdsBundleView = cards::Bundle(column);
    refs.PlayWithAdsButton = widgets::Button(column, "Continue", Key::AdConsentFullScreenView_PlayAds, UIColor::Blue);

    // On the window's corner, where the other screens keep it, however wide the window.
    auto& bar = widgets::TopBar(root);
    ui::Spacer(bar);
    refs.CurrencyView = widgets::CurrencyCounter(bar, {.OpensMarket = false});
    refs.RewardAnimationController = widgets::RewardAnimator(root, {.Counter = refs.CurrencyView});
}

// Only its own button may close it, since an ad request waits on it.
const ViewTemplate<AdConsentFullScreenView> Registration{
    Views::AdConsentFullScreenView, BuildAdConsent, {.CloseExplicitly = true}};

} // namespace
} // namespace velkit
