/*
 * Builds the node trees of the buy cards and hands their parts to the card components, which fill
 * them later. Each public function instantiates a card with a builder, and the builders share two
 * bodies: a tall bundle and a low strip. Texts start empty or with a zero argument, since no offer
 * is known yet. Offers that choose their card by name go through the template registry, so the
 * names must be registered before FromConfigs is called.
 */
#include "Velkit/IAP/Cards/CardLayouts.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace cards {
namespace {

using namespace widgets;

constexpr float Radius = 72;
// Taken off the bundle's height of 596, this leaves 380 for the coloured top, enough for the stage
// of 340.
constexpr float FootHeight = 216;
constexpr float LevelEndWidth = 1200;
const Vec2 BuySize{400, 156};

// The tag starts hidden and without words. Strip cards never call this, so their tag refs stay
// unset.
void AddTag(BaseIAPView& card, Anchor anchor, Vec2 offset, float degrees) {
    Badge& tag = TextBadge(card.Root(), "", UIColor::Red, 84).Hidden();
    tag.At(anchor, offset, Anchor::Center).Turned(degrees);
    card.Refs().Tag = tag;
    card.Refs().TagText = tag.Label;
}

/// A coloured top with the goods, over a foot with the name and the price.
void BuildBundle(ui::Node& root, BasicIAPBundleView& card, float width) {
    root.Size(width, 596);
    AddSlab(root, Surface::Card, {.Radius = Radius}).Stretch();
    card.TopImage =
        AddSlab(root, UIColor::Blue, {.Radius = Radius, .Lip = 14, .Shadow = false}).Stretch({0, 0, 0, FootHeight});

    // Ends at 40 + 340 = 380, which leaves 28 before the tray's left inset of 408.
    auto& stage = ui::Box(card.TopImage->Face(), "Stage").Size(340).At(Anchor::Left, {40, 0});
    Glow(stage, 400, colors::White.WithAlpha(0.55f));
    card.MainRewardView = RewardItem(stage, 296);
    // The reward view's own amount label moves into this row, to stand beside the coin mark. The
    // view still refers to the label, so filling the reward still writes it.
    auto& amountRow = ui::Row(card.MainRewardView->Root(), {.Gap = 8}).Tall(96).At(Anchor::Bottom);
    card.CoinMark = Picture(amountRow, "common/coin", 76);
    AdaptiveText& amount = *card.MainRewardView->Root().Amount;
    amount.SetParent(amountRow, false);
    // The row can place the label only once it takes part in layout again; fitting its width to
    // the text keeps the coin next to the number.
    amount.SetIgnoresLayout(false);
    amount.FitContent(ui::Horizontal);

    auto& tray = ui::AddPanel(card.TopImage->Face(), {.Tint = colors::White.WithAlpha(0.6f), .Radius = 52});
    card.RewardsContainer = tray.Stretch({408, 56, 40, 48}).AsRow({.Gap = width * 0.022f});
    // Gap and item scale with the card. At a width of 1312 they are about 29 and 168, so four
    // items take 758 of the tray's 864; at 1200 four take 694 of 752. A fifth would not fit in
    // either.
    card.RewardItemSize = width * 0.128f;

    auto& foot = ui::Row(root, {.Gap = space::Snug}).Dock(ui::Edge::Bottom, FootHeight - 18, {56, 0, 40, 18});
    card.BundleName = Label(foot, "", {.Size = 76, .Align = TextAlign::Left}).FillWidth();
    AddBuyButton(card, foot, BuySize);
    AddTag(card, Anchor::TopRight, {-220, -4}, 0);
}

/// A low card: room for a picture, two lines of words, and the button.
struct Strip {
    ui::Node& Stage;
    AdaptiveText& Line;
    ui::Node& End;
};

// The result refers to nodes under `root`, so it is of use only while the card is being built or
// lives.
Strip BuildStrip(ui::Node& root, BaseIAPView& card, const TextData& title, const TextData& line, Color light) {
    root.Size(Width, 336);
    auto& slab = AddSlab(root, Surface::Card, {.Radius = Radius}).Stretch();
    auto& row = ui::Row(slab.Face(), {.Gap = space::Snug}).Stretch({40, 0});
    auto& stage = ui::Box(row, "Stage").Size(256);
    Glow(stage, 340, light);

    auto& words = ui::Column(row, {.Gap = 8}).Wide(512);
    Label(words, title, {.Size = 76, .Align = TextAlign::Left}).FillWidth();
    auto& second = Label(words, line, {.Size = 48, .Ink = ink::Quiet, .Align = TextAlign::Left, .Wrap = true});
    // As large as the button, so that a gift can put its waiting time in the same place.
    auto& end = ui::Box(row, "End").Size(BuySize);
    AddBuyButton(card, end, BuySize);
    return {stage, second.FillWidth(), end};
}

void BuildGift(ui::Node& root, DailyOfferIAPView& card, const TextData& title) {
    // The zero stands in until the card's Initialize sets the reward's amount as the argument.
    const Strip strip = BuildStrip(root, card, title, {Key::Common_Coins, {0}}, GoldenLight);
    card.RewardView = RewardItem(strip.Stage, 224);
    card.RewardText = strip.Line;

    // Shares the end box with the buy button. The card shows one and hides the other, so the two
    // never overlap.
    auto& wait = ui::Column(strip.End, {.Gap = space::Tight}).Named("Wait").Wide(BuySize.x);
    Caption(wait, Key::Market_NextIn);
    card.Timer = TimerChip(wait);
    card.TimerObj = wait;
}

} // namespace

BasicIAPBundleView& Bundle(Node& parent, float width) {
    return Instantiate<BasicIAPBundleView, ui::Node>(
        parent, "Bundle", [width](ui::Node& root, auto& card) { BuildBundle(root, card, width); });
}

TimedIAPBundleView& TimedBundle(Node& parent) {
    return Instantiate<TimedIAPBundleView, ui::Node>(parent, "LimitedOffer", [](ui::Node& root, auto& card) {
        BuildBundle(root, card, Width);
        // Centred on the card's top edge, so half of the chip stands out above it.
        card.Timer = TimerChip(ui::Row(root).At(Anchor::Top, {-40, -4}, Anchor::Center), 84);
    });
}

BasicSingleIAPView& Pack(Node& parent) {
    return Instantiate<BasicSingleIAPView, ui::Node>(parent, "Pack", [](ui::Node& root, BasicSingleIAPView& card) {
        auto& face = AddSlab(root.Size(PackSize), Surface::Card, {.Radius = 64}).Stretch().Face();
        // Leaves a stage of 376 by 360. The button reaches up to 22 + 140 = 162, so 18 stay free
        // below the stage.
        auto& stage = Plate(face, Role::Inset, 48).Stretch({20, 20, 20, 180});
        Glow(stage, 340, GoldenLight.WithAlpha(0.35f));
        card.RewardView = RewardItem(stage, 272);
        AddBuyButton(card, face, {368, 140}).At(Anchor::Bottom, {0, 22});
        AddTag(card, Anchor::Top, {0, 6}, 0);
    });
}

BaseIAPView& RemoveAds(Node& parent) {
    // A plain card is enough: the words and the picture are fixed here, and no reward view has to
    // be filled.
    return Instantiate<BaseIAPView, ui::Node>(parent, "RemoveAds", [](ui::Node& root, BaseIAPView& card) {
        const Strip strip =
            BuildStrip(root, card, Key::Common_RemoveAds, Key::Market_RemoveAdsDescription, Color::Hex(0x5B9BFF, 0.4f));
        Picture(strip.Stage, "common/no_ads", 240);
    });
}

FreeDailyOfferIAPView& DailyGift(Node& parent) {
    return Instantiate<FreeDailyOfferIAPView, ui::Node>(
        parent, "DailyGift", [](ui::Node& root, auto& card) { BuildGift(root, card, Key::Market_DailyGift); });
}

DailyOfferIAPView& VideoGift(Node& parent) {
    return Instantiate<DailyOfferIAPView, ui::Node>(
        parent, "VideoGift", [](ui::Node& root, auto& card) { BuildGift(root, card, Key::Common_Reward); });
}

BaseIAPView& FromConfigs(Node& parent, const BaseIAPViewData& data) {
    // Casting to a reference throws std::bad_cast for configs of another kind, before any node is
    // made.
    const auto& configs = dynamic_cast<const IAPBundleViewConfigs&>(*data.IAPViewConfigs);
    return Templates::Instantiate(configs.IAPViewPrefab, parent).Get<BaseIAPView>();
}

void RegisterTemplates() {
    // The same name as the default of `IAPViewPrefab`, so a bundle's configs that name no card get
    // this one. Any other name needs its own registration.
    Templates::Register("LevelEndOfferCard",
                        [](Node& parent) -> Node& { return Bundle(parent, LevelEndWidth).GetNode(); });
}

} // namespace cards

} // namespace velkit
