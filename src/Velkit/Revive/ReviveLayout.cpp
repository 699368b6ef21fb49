/*
 * Builds the node tree of the revive screen and ties it to its view id. BuildRevive lays out the
 * frame and calls the helpers, and each step stores the nodes it makes in the one ReviveViewRefs.
 * The order of the steps matters where a later one takes a node that an earlier one stored, as the
 * speech bubbles do with the buttons.
 */
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Lives/LivesParts.h"
#include "Velkit/Revive/ReviveSpeechBubble.h"
#include "Velkit/Revive/ReviveView.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

void AddReason(ui::Node& slot, ReviveViewRefs& refs) {
    auto& panel = widgets::Inset(slot, {.Gap = space::Tight, .Padding = space::Snug}).Named("Reason").Stretch();
    refs.ReviveContainer = panel;
    auto& stage = ui::Box(panel, "Stage").Size(800, 410);
    widgets::Glow(stage, 680);
    // The animation scales this box, which holds only the icon, so the glow and the extra-time
    // text beside it keep their size.
    auto& bob = ui::Box(stage).Size(0);
    // The scale is 1, 1.05 and 1 at times 0, 1 and 2, so the loop ends where it begins and does
    // not jump.
    bob.Add<Animator>().Unscaled().AddState("Bob", Clip().Scale(bob, {{0, 1}, {1, 1.05f}, {2, 1}}).Loop());
    refs.ReviveIcon = ui::AddImage(bob, {}).At(0, 0);
    refs.ExtraTimeText = widgets::Headline(stage, "", UIColor::Green).Size(300, 180).At(260, -100);
    refs.ReviveMessage = widgets::Paragraph(panel, "").Tall(140);
}

void AddChoices(ui::Node& body, ReviveViewRefs& refs) {
    auto& paid = ui::Column(body, {.Gap = 56});
    // One ref covers both paid buttons, so they can be shown or hidden together; the free button
    // sits outside, directly in the body.
    refs.MonetizedReviveButtons = paid;
    refs.ReviveWithCoinsButton = widgets::PriceButton(paid, "Revive", Key::Common_Continue);
    refs.ReviveWithRVButton = widgets::VideoButton(paid, "ReviveForAd");
    refs.FreeReviveButton =
        widgets::Button(body, "ReviveFree", Key::Common_Free, UIColor::Green, {.Icon = "icons/play"});
    refs.RewardOnCoins = ReviveSpeechBubble::Create(*refs.ReviveWithCoinsButton);
    refs.RewardOnRv = ReviveSpeechBubble::Create(*refs.ReviveWithRVButton);
    refs.RewardForFree = ReviveSpeechBubble::Create(*refs.FreeReviveButton);
}

/// It lies outside what it fades, so that it still hears the finger lift.
HoldToSeeBoard& AddHoldArea(ui::Node& root, ui::Node& container) {
    // Both nodes get the same size and anchor although their parents differ, so the prompt sits
    // where the touch is taken.
    const auto place = [](ui::Node& node) -> ui::Node& { return node.Size(1100, 200).At(Anchor::Bottom, {0, 96}); };
    auto& area = place(ui::Box(root, "HoldToSeeBoard")).Blocking();
    auto& prompt = place(ui::Row(container, {.Gap = space::Snug})).Named("HoldPrompt");
    widgets::Icon(prompt, "icons/eye", 96, Role::QuietOnOverlay);
    widgets::Label(prompt, Key::Revive_HoldToSeeBoard, {.Size = 60, .Ink = ink::QuietOnOverlay});
    return area.Add<HoldToSeeBoard>(prompt, 0.2f);
}

void BuildRevive(ui::Node& root, ReviveViewRefs& refs) {
    auto& container = ui::Box(root, "Container").Stretch();
    refs.Container = container.Group();
    auto& body = widgets::PopupFrame(container, refs, Key::Revive_OutOfStarsHeading, {.Gap = 72});

    auto& slot = widgets::WarningSlot(body);
    AddReason(slot, refs);
    // It shares the slot with the reason, and starts hidden so as not to cover it.
    refs.LivesWarningContainer = widgets::LostLife(slot, Key::LifeDeduction_Description).Stretch().Hidden();
    refs.WarningView = widgets::QuitWarning(slot);
    AddChoices(body, refs);

    auto& bar = widgets::TopBar(container);
    refs.LivesPanel = widgets::LivesCounter(bar, IAPOfferTriggerContext::Revive);
    ui::Spacer(bar);
    refs.CurrencyView = widgets::CurrencyCounter(bar);
    refs.HoldToSeeBoardObj = AddHoldArea(root, container);
    refs.Offers = PopupOffers::Create(container, refs, LevelEndType::Revive, refs.ReviveViewConfigs);
    // Takes the currency counter, so it has to come after the top bar.
    refs.RewardAnimationController = widgets::RewardAnimator(root, {.Counter = refs.CurrencyView});
}

// Nothing calls BuildRevive directly: this constant pairs it with the view id during static
// initialisation.
const ViewTemplate<ReviveView> Registration{Views::Revive, BuildRevive};

} // namespace
} // namespace velkit
