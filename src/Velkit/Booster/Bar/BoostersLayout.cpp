/*
 * Builds the row of booster buttons from the list the booster system gives, and puts the
 * BoostersView that runs them on the row itself. A button is a nest of boxes, so that the bar's
 * slide, the call for attention and the punch move separate nodes and do not overwrite one
 * another. The list and the boosters are read once, while building, so the booster system has to
 * be ready by then.
 */
#include "Velkit/Booster/Bar/BoostersView.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float ButtonSize = 232;
constexpr float ButtonStep = 304;
constexpr float RowWidth = 1312;
/// From the foot of the screen to the middle of the buttons.
constexpr float RowHeight = 252;

// The count, infinity and plus badges share this spot, so showing two at once would draw one over
// the other.
template <class Badge> Badge& OnCorner(Badge& badge) {
    return badge.At(Anchor::TopRight, {-18, -14}, Anchor::Center);
}

void AddPrice(ui::Node& button, BoosterUseViewRefs& refs) {
    Badge& price = widgets::TextBadge(button, "", UIColor::Green, 80).Named("Price");
    price.At(Anchor::Bottom, {0, -4}, Anchor::Center);
    // Taking the label's index among the siblings puts the coin ahead of the amount.
    widgets::Picture(price, "common/coin", 60).SetSiblingIndex(price.Label->SiblingIndex());
    refs.CostObject = price;
    refs.CostText = price.Label;
}

void AddLock(ui::Node& button, BoosterUseViewRefs& refs) {
    auto& lock = ui::Box(button, "Locked").Stretch();
    refs.LockedIcon = widgets::Picture(lock, "icons/lock", 112).At(0, 10);
    refs.LockedObject = lock;
    refs.UnlockLevelText =
        widgets::Caption(lock, "").Size(ButtonSize + 40, 64).At(Anchor::Bottom, {0, -24}, Anchor::Top);
}

/// The bubbles of the outer buttons lean inwards, to stay on the screen.
void AddUnlockBubble(ui::Node& slider, BoosterUseViewRefs& refs, float buttonX) {
    constexpr float Width = 680;
    const float reach = (RowWidth - Width) / 2;
    // A bubble's middle may lie at most 316 units from the row's middle. For a button at 456 the
    // excess is 140, so the notch sits at 0.5 + 140 / 680, about 0.71 of the width, and the
    // bubble's right edge meets the row's at 656. A button at 152 needs no shift and keeps 0.5.
    const Vec2 notch{0.5f + (buttonX - Clamp(buttonX, -reach, reach)) / Width, 0};
    SpeechBubble& bubble = widgets::Bubble(slider, {Key::Common_UnlocksAtLevel, {0}}, Width).At(0, 0).Hidden();
    bubble.SetPivot(notch);
    // With the pivot on the lower edge, the bubble's foot is 116 + 56 = 172 units above the
    // button's middle.
    bubble.SetAnchoredY(ButtonSize / 2 + 56);
    bubble.Notch->SetAnchors(notch, notch);
    bubble.SetSortingOrder(1);
    refs.UnlockBubbleObject = bubble;
}

// The hop, the shake and the glow are back at zero by 0.4, 0.65 and 1.1 s, within the 1.2 s pass,
// so the loop has no jump. The state is left at the end of a pass because "Default" has no clip
// that would put a half-raised button back.
Animator& AddCallToAction(ui::Node& node, Node& icon, ui::Graphic& glow) {
    const Clip call = Clip()
                          .MoveY(node, {{0, 0}, {0.2f, 44, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
                          .Rotate(icon, {{0, 0}, {0.2f, 12}, {0.35f, -12}, {0.5f, 7}, {0.65f, 0}})
                          .Fade(glow, {{0, 0}, {0.25f, 0.9f}, {1.1f, 0}})
                          .Lasting(1.2f)
                          .Loop();
    return node.Add<Animator>()
        .AddState("Default")
        .AddState("CTA", call)
        .AddTransition({.From = "CTA", .To = "Default", .Unless = "isLooping", .AtEnd = true});
}

BaseBoosterUseView& AddBoosterButton(ui::Node& row, BaseBooster& booster, float x) {
    const std::string name = NameOf(booster.BoosterType());
    BoosterUseViewRefs refs;
    auto& place = ui::Box(row, name + "Place").Size(ButtonSize).At(x, 0);
    refs.BoosterTransform = ui::Box(place, "Slide").Size(ButtonSize);
    auto& caller = ui::Box(*refs.BoosterTransform, "Call").Size(ButtonSize);
    auto& glow = widgets::Glow(caller, ButtonSize * 2.2f, widgets::GoldenLight.WithAlpha(0));
    auto& button = ui::Box(caller, "Punch").Size(ButtonSize);
    refs.BoosterViewRect = button;

    refs.UseButton = widgets::IconButton(button, name, booster.ViewConfig().BoosterSprite, Surface::Card, ButtonSize);
    refs.Icon = refs.UseButton->Icon->Size(164);
    // Over the whole face, under the icon, rounded as an icon button's face is.
    constexpr float FaceRadius = ButtonSize * 0.31f;
    refs.IconBackground =
        ui::AddPanel(refs.UseButton->Face(), {.Radius = FaceRadius}).Stretch().Named("IconBackground");
    refs.IconBackground->SetSiblingIndex(0);
    refs.InventoryObject = OnCorner(widgets::TextBadge(button, "")).Named("Count");
    refs.InfinityObj = OnCorner(widgets::GlyphBadge(button, "icons/infinity", UIColor::Blue)).Named("Infinite");
    refs.CostObjectRVDriven = OnCorner(widgets::GlyphBadge(button, "icons/plus")).Named("Plus");
    AddPrice(button, refs);
    AddLock(button, refs);
    // Hung on the sliding box, outside the calling one, so the bubble slides with the button but
    // does not hop with it.
    AddUnlockBubble(*refs.BoosterTransform, refs, x);
    refs.CallAnimator = AddCallToAction(caller, *refs.Icon, glow);
    // The component sits on the outer box, which the slide does not move. Its node therefore gives
    // the button's resting place, for the tutorial mask and for the icon's flight, even while the
    // button is off the screen.
    return place.Add<BaseBoosterUseView>(booster, refs);
}

} // namespace

BoostersView& widgets::BoosterBar(Node& parent) {
    auto& row = ui::Box(parent, "Boosters").Size(RowWidth, ButtonSize);
    row.At(Anchor::Bottom, {0, RowHeight}, Anchor::Center);

    const IBoosterSystem& boosters = Systems().BoostersSystem();
    const std::vector<BoosterType> types = boosters.Boosters();
    // Four buttons take 4 * 304 = 1216 units and keep their size; five take 1520 and shrink to
    // 1312 / 1520, about 0.86. For an empty list the inner max below prevents a division by zero.
    const auto count = static_cast<float>(types.size());
    // A longer row than the shipped one shrinks to fit.
    row.Scaled(std::min(1.0f, RowWidth / std::max(count * ButtonStep, 1.0f)));

    std::vector<Ref<BaseBoosterUseView>> buttons;
    // Centres the buttons on the row: four of them stand at -456, -152, 152 and 456.
    float x = -ButtonStep * (count - 1) / 2;
    for (const BoosterType type : types) {
        buttons.emplace_back(AddBoosterButton(row, boosters.GetBooster(type), x));
        x += ButtonStep;
    }
    return row.Add<BoostersView>(row, buttons);
}

} // namespace velkit
