/*
 * Fills the pause popup each time it is shown and connects its buttons to the pause system. The
 * shared settings are written first, and then the two ways out are brought to one text size.
 */
#include "Velkit/Game/Pause/GamePauseView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/Pause/GamePauseSystem.h"

namespace velkit {

void GamePauseView::Show(const std::any& model) {
    BasePopUpView::Show(model);
    ShowSharedSettings(_viewRefs);
    MatchWaysOut();
}

void GamePauseView::MatchWaysOut() {
    const std::array labels{_viewRefs.HomeButton->Label, _viewRefs.ReplayButton->Label};
    // Zero means not recorded yet. The designed size is kept from the first show, because later
    // the labels hold a fitted size, and starting from that could only shrink them.
    if (_wayOutSize == 0) {
        _wayOutSize = labels[0]->Style().Size;
    }
    for (const Ref<AdaptiveText>& label : labels) {
        label->SetFontSize(_wayOutSize);
    }
    // Lays out now, at the restored size, so that the fitted sizes read next belong to the current
    // words. With fits of 60 and 48, both labels end at 48.
    _viewRefs.ContainerRect->UpdateLayout();
    const float fitted = std::min(labels[0]->FittedSize(), labels[1]->FittedSize());
    for (const Ref<AdaptiveText>& label : labels) {
        label->SetFontSize(fitted);
    }
}

void GamePauseView::InitializeButtons() {
    const auto resume = [] { Systems().GamePauseSystem().HidePauseView(true); };
    OnTap(_viewRefs.CloseButton, resume);
    OnTap(_viewRefs.ResumeButton, resume);
    OnTap(_viewRefs.ThemeSelectionButton, OpenThemeSelection);
    OnTap(_viewRefs.ReplayButton, [] { Systems().GamePauseSystem().RestartClicked(); });
    OnTap(_viewRefs.HomeButton, [] {
        Systems().GamePauseSystem().HomeClicked();
        Systems().AnalyticsSystem().LogUIInteraction("home_button", "button_click", "pause_view", "menu");
    });
}

} // namespace velkit
