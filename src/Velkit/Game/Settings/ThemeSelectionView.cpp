/*
 * Lets the player pick a theme and palette, and applies each pick at once. Show marks the look in
 * use, and a tap moves the mark and passes both values to the theme system. Closing therefore has
 * nothing left to save.
 */
#include "Velkit/Game/Settings/ThemeSelectionView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

void ThemeSelectionView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    Mark(Systems().ThemeSystem().CurrentTheme(), Systems().ThemeSystem().IsColorMode());
}

void ThemeSelectionView::InitializeButtons() {
    for (const ThemeButton& button : _viewRefs.ThemeButtons) {
        // The button is captured by value, so the handler does not depend on the loop's reference.
        OnTap(button.ClickButton, [this, button] { Choose(button.Theme, button.IsColored); });
    }
    OnTap(_viewRefs.CloseButton, [this] { CloseWithWhatIsBeneath(); });
    OnTap(_viewRefs.SwitchButton, [this] { CloseWithWhatIsBeneath(); });
}

void ThemeSelectionView::Mark(ThemeType theme, bool isColored) {
    for (const ThemeButton& button : _viewRefs.ThemeButtons) {
        // Both values must match, so dark and coloured marks that one look and clears the other
        // three.
        button.ButtonBorder->SetActive(button.Theme == theme && button.IsColored == isColored);
    }
}

void ThemeSelectionView::Choose(ThemeType theme, bool isColored) {
    Mark(theme, isColored);
    Systems().ThemeSystem().ApplyThemeToggle(theme);
    Systems().ThemeSystem().SwitchColorPalette(isColored);
}

void ThemeSelectionView::CloseWithWhatIsBeneath() {
    IUISystem& views = Systems().UISystem();
    // At most one popup beneath is closed, the pause popup first. With neither active, only this
    // view closes.
    if (views.IsViewActive(Views::GamePause)) {
        Systems().GamePauseSystem().HidePauseView(true);
    } else if (views.IsViewActive(Views::GameSettings)) {
        views.HideView(Views::GameSettings);
    }
    Close();
}

} // namespace velkit
