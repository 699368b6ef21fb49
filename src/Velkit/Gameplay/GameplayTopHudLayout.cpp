/*
 * Builds the top HUD as one box docked to the top edge, with the veil, buttons, title row, mode
 * container and combo inside it, so that `ToggleTopHud` can slide them all by moving that box.
 */
#include "Velkit/Combo/ComboView.h"
#include "Velkit/Gameplay/GameplayTopHudView.h"
#include "Velkit/Gameplay/HudVeil.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

void BuildGameplayTopHud(ui::Node& root, GameplayTopHudViewRefs& refs) {
    constexpr float CornerY = -84;
    // `RestingY` is -48, which makes this inset 48. The slide back uses the same constant, so the
    // start and the return stay in step.
    auto& hud = ui::Box(root.Stretch(), "TopHud").Dock(ui::Edge::Top, 496, {0, -GameplayTopHudView::RestingY, 0, 0});
    refs.TopHud = hud;
    refs.TopHudBgImg = HudVeil::Create(hud, ui::Edge::Top, 370, 120);

    refs.PauseButton = widgets::IconButton(hud, "Pause", "icons/pause").At(Anchor::TopLeft, {space::Margin, CornerY});
    refs.ThemeButton =
        widgets::IconButton(hud, "Theme", "common/palette").At(Anchor::TopRight, {-space::Margin, CornerY});

    auto& title = ui::Row(hud, {.Gap = space::Tight}).Size(860, 128).At(Anchor::Top, {0, -56});
    // Both icons start hidden, and `Show` turns on one at most.
    refs.HardIcon = widgets::Picture(title, "difficulty/hard", 120).Hidden();
    refs.SuperHardIcon = widgets::Picture(title, "difficulty/super_hard", 120).Hidden();
    refs.LevelText = widgets::Label(title, "", {.Size = 92}).Named("Level");

    refs.LevelViewContainer = ui::Box(hud, "Mode").Size(800, 180).At(Anchor::Top, {0, -200});
    refs.ComboView = ComboView::Create(hud);
    refs.ComboView->Box().At(Anchor::Top, {0, -384});
}

} // namespace velkit
