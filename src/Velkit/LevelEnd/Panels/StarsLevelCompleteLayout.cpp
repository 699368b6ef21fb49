/*
 * Builds the stars panel: the shared win stage with a replay choice laid over the same content.
 * The star score and the quit warning share one slot, so either can take the other's place, and
 * the replay buttons stand in a column below. Texts that depend on the result stay empty here and
 * are filled when the replay is offered. The animator made at the end holds one clip for a direct
 * win, one for the offer and one for going on from the offer to the rewards.
 */
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/LevelEnd/Panels/StarsLevelCompleteView.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/UI/Widgets.h"
#include "Velkit/Warning/WarningView.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

const Vec2 OptionSize{936, 200};

void AddStarInfo(ui::Node& slot, ReplayPanelRefs& refs) {
    refs.StarInfoContainer = ui::Box(slot, "StarInfo").Stretch();
    auto& plate = widgets::SkyPlate(*refs.StarInfoContainer).Wide(1040);
    plate.AsColumn({.Gap = space::Snug, .Padding = space::Wide});
    auto& score = ui::Row(plate, {.Gap = space::Tight});
    widgets::Picture(score, "common/star", 152);
    refs.StarsAchieved = widgets::Label(score, "", {.Size = 136, .Ink = ink::White}).Named("StarsAchieved");
    widgets::Label(score, "/ 3", {.Size = 96, .Ink = ink::QuietOnOverlay});
    refs.ConsolationText = widgets::Paragraph(plate, "", ink::White, 72);
}

// Wraps a button with a badge for its perk. The gift picture is created after the label, so it is
// moved to the label's index to stand before it.
ReplayOption WithPerk(BaseButton& button) {
    Badge& perk = widgets::TextBadge(button, "", UIColor::Purple, 100).Named("Perk");
    perk.At(Anchor::TopRight, {-56, -12}, Anchor::Center);
    widgets::Picture(perk, "common/gift", 76).SetSiblingIndex(perk.Label->SiblingIndex());
    return {button, perk, perk.Label};
}

// The buttons stack in the order they are added, with the skip last. An option that is switched
// off later keeps its place in this order.
void AddReplayButtons(ui::Node& column, ReplayPanelRefs& refs) {
    const widgets::ButtonOptions again{.Size = OptionSize, .Icon = "icons/replay"};
    refs.Free = WithPerk(widgets::Button(column, "ReplayFree", Key::Common_Replay, UIColor::Green, again));

    auto& life = widgets::Button(column, "ReplayForLife", Key::Common_Replay, UIColor::Green, {.Size = OptionSize});
    refs.OnLife = WithPerk(life);
    Node& cost = *life.Label->Parent();
    // Both hearts are built into the button's face; SetupReplayOptions leaves one of them active,
    // depending on whether infinite lives are running.
    refs.HeartInfinityObj = widgets::Picture(cost, "common/heart_infinite", 128);
    refs.HeartCountObj = widgets::Picture(cost, "common/heart", 128);
    widgets::FaceLabel(*refs.HeartCountObj, "-1", UIColor::Red, 56).Stretch({12, 0, 12, 12});

    refs.OnCoins =
        WithPerk(widgets::PriceButton(column, "ReplayForCoins", Key::Common_Replay, UIColor::Green, OptionSize));
    refs.OnRv = WithPerk(widgets::VideoButton(column, "ReplayForAd", Key::Common_Replay, OptionSize));
    refs.WarningCloseButton =
        widgets::Button(column, "Continue", Key::StarsLevelCompleteView_Continue, UIColor::Blue, {.Size = OptionSize});
}

} // namespace

void StarsLevelCompleteView::Build(ui::Node& root) {
    _stage = widgets::WinStage(root, _refs, StarsCompletionBadge::Create);

    auto& replay = ui::Box(*_stage.Content, "Replay").Stretch();
    _replay.ReplayView = replay;
    auto& slot = ui::Box(replay, "Slot").Size(WarningView::PanelSize).At(0, -8);
    AddStarInfo(slot, _replay);
    _replay.WarningView = widgets::QuitWarning(slot, WarningContext::LevelComplete, true);
    _replay.ReplayButtons = ui::Column(replay, {.Gap = 28}).Named("Options").Size(936, 1136).At(0, -936);
    AddReplayButtons(*_replay.ReplayButtons, _replay);

    _replay.WarningCrossButton = widgets::CloseButton(replay).At(Anchor::TopRight, {-space::Margin, -120});
    _replay.LivesPanel = widgets::LivesCounter(*_stage.TopBar, IAPOfferTriggerContext::ReplayLevelComplete);
    // The counter is added behind the spacer that WinStage put at the end of the bar. Index 1
    // brings it forward, next to the coin counter.
    _replay.LivesPanel->Root().SetSiblingIndex(1);

    Clip offer;
    widgets::PopIn(offer, *_stage.Heading, 0);
    // Scales the slot rather than the star info, so this clip does not touch the nodes that later
    // slide inside the slot. The options and the cross follow at 1 second, and the offer is
    // complete at 1.3.
    widgets::PopIn(offer, slot, 0.8f);
    widgets::PopIn(offer, *_replay.ReplayButtons, 1);
    widgets::PopIn(offer, *_replay.WarningCrossButton, 1);
    Clip onward;
    // The state names must match the strings that StarsLevelCompleteView passes to Play. The last
    // clip pops just the claim row, because the rewards are brought in by a tween or simply
    // switched on.
    _animator = root.Add<Animator>()
                    .AddState("Idle")
                    .AddState("3Stars-In", widgets::RewardsEntry(_stage, _refs))
                    .AddState("1or2Stars-In", offer)
                    .AddState("1or2Stars-Cont", widgets::PopIn(onward, *_refs.ClaimButtons, 0.4f));
}

} // namespace velkit
