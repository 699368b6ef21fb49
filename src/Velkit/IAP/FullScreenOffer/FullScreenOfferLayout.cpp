/*
 * Builds the two full-screen offers, a timed bundle and the removal of ads, from one frame and one
 * card body. The frame holds the picture, names and close button, and the card holds a tray with
 * the buy button under it. Builders only fill the refs; the view sets colours, texts and pictures
 * each time it refreshes. The objects at the end tie each builder to the name under which its view
 * is opened.
 */
#include "Velkit/IAP/Cards/BasicIAPBundleView.h"
#include "Velkit/IAP/FullScreenOffer/FullScreenOfferView.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

using namespace widgets;

constexpr float TrayWidth = 1280;
constexpr Color Light = colors::White.WithAlpha(0.5f);

void BuildStage(ui::Node& column, FullScreenOfferViewRefs& refs) {
    auto& stage = ui::Box(column, "Stage").Size(1280, 1000);
    // Both lights go in one list, since the view tints them with the same colour.
    refs.Glow = {Rays(stage, 1700, Light.WithAlpha(0.3f)), Glow(stage, 1500, Light)};
    stage.SetAsFirstSibling();
    refs.MainReward = Picture(stage, {}, 840).At(0, 0);
    // Ends at the scale it starts from, so the loop has no jump. The picture of 840 grows to about
    // 874 after 1.4 seconds and is back at 2.8.
    const Keyframes breath{{0, 1}, {1.4f, 1.04f}, {2.8f, 1}};
    stage.Add<Animator>().Unscaled().AddState("Breathe", Clip().Scale(*refs.MainReward, breath).Loop());
    Sparkles(stage, 1080);

    auto& seal = AddSlab(stage, UIColor::Red, {.Radius = ui::FullyRound, .Lip = 14}).Size(296, 310);
    refs.Discount = seal.At(460, -300).Turned(-10);
    // The zero is replaced by the offer's percentage; without a discount the whole seal is hidden.
    refs.DiscountPercentage =
        Label(seal.Face(), {Key::Common_Off, {0}}, {.Size = 88, .Ink = ink::White, .Wrap = true}).Stretch(44);
}

/// The picture, the names and the close button. Returns the column, for the card.
ui::Node& BuildFrame(ui::Node& root, FullScreenOfferViewRefs& refs) {
    auto& content = FullScreenFrame(root, refs, Behind::Clear);
    refs.BG = ui::AddPanel(root, {.Gradient = {colors::White, Color::Hex(0x70708C)}}).Stretch(-8).Blocking();
    // The panel is added after the content, so it has to be moved to the front of the sibling
    // order to lie behind it.
    refs.BG->SetAsFirstSibling();

    auto& column = ui::Column(content, {.Gap = space::Roomy}).Wide(TrayWidth).At(0, -24);
    BuildStage(column, refs);
    refs.Name = Headline(column, "", UIColor::LightOrange, 152).Size(TrayWidth, 190);
    refs.SubName = Paragraph(column, "", ink::White);
    // On the window's corner, however wide the window.
    refs.CloseButton = CloseButton(root).At(Anchor::TopRight, {-space::Margin, -120});
    return column;
}

/// The card's tray, with its button under it.
ui::Panel& BuildCard(ui::Node& root, BaseIAPView& card, FullScreenOfferViewRefs& refs, float trayHeight) {
    root.Wide(TrayWidth).AsColumn({.Gap = 96, .Padding = {0, 32, 0, 0}});
    auto& tray = ui::AddPanel(root, {.Radius = 80, .Border = {6, Light.WithAlpha(0.25f)}}).Size(TrayWidth, trayHeight);
    // The view tints this tray, whichever card it belongs to.
    refs.RewardsContainer = tray;
    // Beside the tray, not in it: a bundle destroys its container's children when it draws an
    // entry, and the button would go with them.
    AddBuyButton(card, root, {840, 248});
    return tray;
}

void BuildTimedOffer(ui::Node& root, FullScreenOfferViewRefs& refs) {
    auto& column = BuildFrame(root, refs);
    refs.TimerText = TimerChip(column, 112);
    refs.IAPView = Instantiate<BasicIAPBundleView, ui::Node>(column, "Offer", [&](ui::Node& node, auto& card) {
        // The tray is also the bundle's container, so items made for its rewards land here. With
        // no main view set, the first reward gets an item too.
        card.RewardsContainer = BuildCard(node, card, refs, 352).AsRow({.Gap = 36});
        card.RewardItemSize = 208;
        // A bundle writes its title without testing for a label, so it shares the headline with
        // the view.
        card.BundleName = refs.Name;
    });
}

void BuildRemoveAdsOffer(ui::Node& root, FullScreenOfferViewRefs& refs) {
    auto& column = BuildFrame(root, refs);
    refs.IAPView = Instantiate<BaseIAPView, ui::Node>(column, "Offer", [&](ui::Node& node, BaseIAPView& card) {
        // These children are fixed, and a plain card never empties its tray. Inside the padding
        // 1168 is left; the pictures and the text take 176 + 760 + 120 = 1056, so 112 remain for
        // two gaps.
        auto& tray = BuildCard(node, card, refs, 272).AsRow({.Gap = space::Roomy, .Padding = {56, 0}});
        Picture(tray, "common/video", 176);
        Label(tray, Key::RemoveAdsFullScreenOffer_Description2,
              {.Size = 64, .Ink = ink::White, .Align = TextAlign::Left, .Wrap = true})
            .Size(760, 200);
        Picture(tray, "common/tick", 120);
    });
}

const ViewTemplate<TimedFullScreenOfferView> TimedRegistration{Views::BasicFullScreenOffer, BuildTimedOffer};
const ViewTemplate<RemoveAdsFullScreenOfferView> RemoveAdsRegistration{Views::RemoveAdsFullScreenOffer,
                                                                       BuildRemoveAdsOffer};

} // namespace
} // namespace velkit
