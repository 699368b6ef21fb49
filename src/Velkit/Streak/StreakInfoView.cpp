/*
 * Fills the cards that the layout built: the required wins come from the settings, while the zap
 * counts and the held tier are read afresh at each showing.
 */
#include "Velkit/Streak/StreakInfoView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"

namespace velkit {

void StreakInfoView::Show(const std::any& model) {
    StreakExplanation::Show(model);
    const StreakSystem& streak = Systems().StreakSystem();
    // Frames the card whose index equals the current tier; an index that matches no card leaves
    // them all unframed.
    for (int tier = 0; tier < std::ssize(_viewRefs.Selections); ++tier) {
        _viewRefs.ZapCounts[tier]->SetText(fmt::format("x{}", streak.ZapsCountByTier().at(tier)));
        _viewRefs.Selections[tier]->SetActive(tier == streak.StreakTierIndex());
    }
}

void StreakInfoView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
    OnTap(_viewRefs.StartButton, [this] { Close(); });
}

// The settings need at least one tier, since the progress text quotes the first. With required
// wins of 1, 3 and 5, that text gets 1 and the cards get 1, 3 and 5.
void StreakInfoView::InitializeTexts() {
    const StreakSettings& settings = Systems().StreakSystem().Settings();
    _viewRefs.ProgressInfoText->SetText(settings.ProgressInfoText.Key, {settings.StreakPowerUps.at(0).RequiredWins});
    for (std::size_t tier = 0; tier < _viewRefs.StreakTexts.size(); ++tier) {
        _viewRefs.StreakTexts[tier]->SetArgs({settings.StreakPowerUps.at(tier).RequiredWins});
    }
}

} // namespace velkit
