/*
 * Fills the screen that the layout built: the close button gets its action, and the texts get
 * their numbers from the streak's live settings.
 */
#include "Velkit/Streak/ZapStreakView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"

namespace velkit {

void ZapStreakView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
}

void ZapStreakView::InitializeTexts() {
    const StreakSettings& settings = Systems().StreakSystem().Settings();
    _viewRefs.DescriptionText->SetText(settings.ProgressInfoText.Key, {settings.StreakPowerUps.at(0).RequiredWins});
    // Labels and tiers pair up by index; a label without a tier would make at() throw.
    for (std::size_t tier = 0; tier < _viewRefs.StreakNumTexts.size(); ++tier) {
        _viewRefs.StreakNumTexts[tier]->SetText(Key::Game_StreakInfoView_ZapCount,
                                                {settings.StreakPowerUps.at(tier).PowerUps.size()});
    }
}

} // namespace velkit
