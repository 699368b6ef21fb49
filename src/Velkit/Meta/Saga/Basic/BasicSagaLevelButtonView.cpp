/*
 * Sets the road into a level, its fill bar, on top of what the base button shows: the basic column
 * derives it from the button state, while the gated map hands it over ready-made.
 */
#include "Velkit/Meta/Saga/Basic/BasicSagaLevelButtonView.h"

#include "Velkit/MainMenu/MainMenuViewThemeConfigs.h"
#include "Velkit/Meta/Saga/BasicGated/BasicSagaGatedData.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {

BasicSagaLevelButtonView& BasicSagaLevelButtonView::Create(Node& cell) {
    return Instantiate<BasicSagaLevelButtonView, ui::Node>(
        cell, "LevelView", [](ui::Node& root, BasicSagaLevelButtonView& view) {
            BuildSagaLevelButton(root.Stretch(), view._refs);
            widgets::Themed(
                root, [&view](const ThemeData& theme) { view.ApplyTheme(theme.Get<MainMenuViewThemeConfigs>()); });
        });
}

void BasicSagaLevelButtonView::Show(int level, MetaSagaButtonState buttonState) {
    BaseSagaLevelButtonView::Show(level, buttonState);
    // Level 0 gets no road; level 4 gets a full one when Active and an empty one when Locked.
    ForceSetFillBar(buttonState == MetaSagaButtonState::Active, level > 0);
}

void BasicSagaLevelButtonView::Show(const BasicSagaGatedLevelButtonViewData& viewData) {
    Show(viewData.ButtonData.Level, viewData.ButtonState);
    // The call above has already set the bar from the state, so this one must follow it: an Active
    // level with IsFillBarActive false then ends with an empty road.
    ForceSetFillBar(viewData.IsFillBarActive, viewData.CanHaveFillBar);
}

void BasicSagaLevelButtonView::SetLevelForAnimation(bool canHaveFillBar) {
    // Lowered on its plain ground, without particles, before it takes the locked look.
    DeactivateLevelButton(false);
    BaseSagaLevelButtonView::SetLevelForAnimation(canHaveFillBar);
}

void BasicSagaLevelButtonView::OnButtonClick() {
    PlayButtonImpact();
}

} // namespace velkit
