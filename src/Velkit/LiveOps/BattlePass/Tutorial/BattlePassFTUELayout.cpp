/*
 * Builds the tutorial's node tree and fills the refs that its logic uses: a dimmer, three callouts
 * and a tap area for going on. `Create` instantiates the component with this builder, and the
 * listener and the seasonal words are supplied afterwards.
 */
#include "Velkit/LiveOps/BattlePass/Tutorial/BattlePassFTUE.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

/// The words go in its `Floater`.
BattlePassFTUEStep& AddCallout(ui::Node& root) {
    auto& node = ui::Box(root, "Callout").At(0, 0).Hidden();
    auto& step = node.Add<BattlePassFTUEStep>();
    step.Arrow = widgets::Picture(node, "battlepass/pointer", 200);
    step.Floater = widgets::Card(node).Wide(1160).At(Anchor::Center, {}, Anchor::Top);
    return step;
}

void BuildTutorial(ui::Node& root, BattlePassFTUE& tutorial) {
    BattlePassFTUERefs& refs = tutorial.Refs;
    // The root starts hidden, and `ActivateTutorial` turns it on.
    refs.Blocker = widgets::Dimmer(root.Stretch().Hidden());

    auto& gift = AddCallout(root);
    widgets::Title(*gift.Floater, Key::BattlePassFTUE_Step1Text1, ink::Accent);
    widgets::Paragraph(*gift.Floater, Key::BattlePassFTUE_Step1Text2);
    widgets::Label(*gift.Floater, Key::Common_ClaimText, {.Ink = ink::Good});

    auto& bar = AddCallout(root);
    widgets::Paragraph(*bar.Floater, Key::BattlePassFTUE_Step2Text, ink::Plain, 76);
    widgets::Paragraph(*bar.Floater, Key::BattlePassFTUE_Step3Text1);

    auto& premium = AddCallout(root);
    widgets::Title(*premium.Floater, Key::BattlePassFTUE_Step1Text3, ink::Accent);
    // `ApplySeasonalTheme` supplies these words, because they depend on the season's collectable.
    refs.Step2Text = widgets::Paragraph(*premium.Floater, "");
    widgets::Paragraph(*premium.Floater, Key::BattlePassFTUE_Step1Text4, ink::Plain);

    // The order matters: `ShowTutorialStep` counts through this array by index.
    refs.Steps = {gift, bar, premium};
    refs.ContinueButton = widgets::TapArea(root, "Continue", Key::Common_TapToContinue);
    // Layer 2 lies above a target that is only shown, at 1, and below one that can be tapped, at
    // 3.
    refs.ContinueButton->SetSortingOrder(BattlePassFTUE::Continue);
}

} // namespace

BattlePassFTUE& BattlePassFTUE::Create(Node& parent) {
    return Instantiate<BattlePassFTUE, ui::Node>(parent, "Tutorial", BuildTutorial);
}

} // namespace velkit
