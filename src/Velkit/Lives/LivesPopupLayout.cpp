/*
 * Builds the node tree of the lives popup and fills the refs through which the view drives it
 * afterwards. The texts left empty here, the life count and the ad button's label, are written by
 * the view when the popup is shown. The registration at the end ties this builder to
 * Views::LivesPopup.
 */
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Lives/LivesPopupView.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void AddHeart(ui::Node& body, LivesPopupViewRefs& refs) {
    auto& panel = widgets::Inset(body, {.Gap = space::Tight, .Padding = space::Snug}).Tall(656);
    auto& stage = ui::Box(panel, "Stage").Size(400);
    widgets::Glow(stage, 640, Color::Hex(0xFF7A85, 0.45f));
    refs.HeartRect = widgets::Picture(stage, "common/heart", 360);
    refs.LivesCount = widgets::FaceLabel(*refs.HeartRect, "", UIColor::Red, 168).Stretch({40, 0, 40, 32});

    // The clock column and the "full" title below it are alternatives: SetLivesState in the view
    // shows one and hides the other.
    auto& clock = ui::Column(panel, {.Gap = space::Tight}).FillWidth();
    refs.ClockObject = clock;
    widgets::Caption(clock, Key::LivesPopup_Description);
    refs.ClockTime = widgets::TimerChip(clock);
    refs.LivesFullObject = widgets::Title(panel, Key::Common_Full, ink::Good);
}

void BuildLivesPopup(ui::Node& root, LivesPopupViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::LivesPopup_Heading);
    AddHeart(body, refs);
    refs.CoinLiveRefillButton = widgets::PriceButton(body, "Refill", Key::LivesPopup_Refill);
    refs.AdLiveRefillButton = widgets::VideoButton(body, "LifeForAd", "");
    widgets::Picture(*refs.AdLiveRefillButton->Label->Parent(), "common/heart", 120);
    refs.FreeLiveRefillButton =
        widgets::Button(body, "RefillFree", Key::LivesPopup_Refill, UIColor::Green, {.Icon = "common/heart"});
    refs.FreeRefillTag =
        widgets::TextBadge(*refs.FreeLiveRefillButton, Key::Common_Free).At(Anchor::TopRight, {24, 40});
    // The view picks these by index with at(), so there must be as many as its HeartsOfARefill.
    // They hang on the container rather than on the big heart because they fly to it from a
    // button, and they stay hidden until then.
    for (int heart = 0; heart < 5; ++heart) {
        refs.SmallHearts.emplace_back(widgets::Picture(*refs.ContainerRect, "common/heart", 168).At(0, 0).Hidden());
    }

    auto& bar = widgets::TopBar(root);
    ui::Spacer(bar);
    refs.CurrencyView = widgets::CurrencyCounter(bar);
    refs.Offers = PopupOffers::Create(root, refs, LevelEndType::LifeDeduction, refs.LivesViewConfigs);
    // Comes after the counter is made, since the animator is handed that same counter.
    refs.RewardAnimationController = widgets::RewardAnimator(root, {.Counter = refs.CurrencyView});
}

const ViewTemplate<LivesPopupView> Registration{Views::LivesPopup, BuildLivesPopup};

} // namespace
} // namespace velkit
