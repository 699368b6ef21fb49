/*
 * Builds the node tree of the gameplay screen and fills the `GameplayViewRefs` through which
 * `GameplayView` drives it later. `Registration` ties the builder to `Views::GameplayView` before
 * any code here asks for the view. The parts that other parts refer to are made first: the reward
 * animator is handed the currency counter, and the booster buttons are looked up on a bar that
 * already stands.
 */
#include "Velkit/Ads/BannerAdCloseButton.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Gameplay/GameplayView.h"
#include "Velkit/Gameplay/GestureHints.h"
#include "Velkit/GameplayHud/EdgeGlow.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/TutorialMask/TappingHand.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void AddGlows(ui::Node& root, GameplayViewRefs& refs) {
    auto& wrong = widgets::EdgeGlow(root, colors::White).Named("WrongMoveGlow");
    refs.WrongMoveUI = wrong;
    // The glow reaches 0.7 alpha after 0.08 s, is gone at 0.6 s and falls back to `Idle`.
    // `GameplayView::WrongMove` plays the state by this name, so change both together.
    refs.WrongMoveAnimator = wrong.Add<Animator>().AddState("Idle").AddState(
        "WrongMoveGlow", Clip().Fade(wrong, {{0, 0}, {0.08f, 0.7f}, {0.6f, 0}}), {.Then = "Idle"});

    auto& zap = widgets::EdgeGlow(root, Color::Hex(0x35A8FF)).Named("ZapGlow");
    // Two flashes: 0.8 at 0.06 s, a dip to 0.35, then 0.7 at 0.24 s before it dies away.
    const Keyframes flicker{{0, 0}, {0.06f, 0.8f}, {0.16f, 0.35f}, {0.24f, 0.7f}, {0.75f, 0}};
    refs.ZapGlowAnimator =
        zap.Add<Animator>().AddState("Idle").AddState("ZapGlow", Clip().Fade(zap, flicker), {.Then = "Idle"});
}

void BuildGameplay(ui::Node& root, GameplayViewRefs& refs) {
    refs.BotHudBG = HudVeil::Create(root, ui::Edge::Bottom, 340, 130);
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    refs.BoostersView = widgets::BoosterBar(content);
    for (const BoosterType type : Systems().BoostersSystem().Boosters()) {
        // The button is used without a null check, so the bar must hold one for each type that
        // `Boosters()` lists.
        const BoosterUseViewRefs& button = refs.BoostersView->FindButton(type)->Refs();
        refs.BoosterIconBGImage.emplace_back(button.IconBackground);
        refs.BoosterLockedIconImage.emplace_back(button.LockedIcon);
    }

    refs.TutorialData = LoadConfig<GameplayViewConfigs>("GameplayViewConfigs").TutorialData;
    // One object for each entry, in the same order, because `GameplayView` uses a single index for
    // both lists.
    for (const TutorialData& hint : refs.TutorialData) {
        refs.TutorialObjs.emplace_back(widgets::GestureHint(content, hint));
    }
    refs.BoosterTutorialOverlay = TappingHand::Create(content, 0.5f, 0.5f);
    // Across the window, so that pause and the theme button keep to its corners however wide it is.
    refs.TopHudView = AddView<GameplayTopHudView>(root, "Top", BuildGameplayTopHud);

    refs.CurrencyView = widgets::CurrencyCounter(root, {.OpensMarket = false, .Width = 380});
    // This is the counter's slid-in place: `GameplayView::Initialize` reads x from here before it
    // moves the counter out.
    refs.CurrencyView->Root().At(Anchor::TopLeft, {space::Margin, -372});
    refs.BannerButton = widgets::BannerCloseButton(root);
    AddGlows(root, refs);
    refs.RewardAnimationController = widgets::RewardAnimator(root, {.Counter = refs.CurrencyView});
}

const ViewTemplate<GameplayView> Registration{Views::GameplayView, BuildGameplay};

} // namespace
} // namespace velkit
