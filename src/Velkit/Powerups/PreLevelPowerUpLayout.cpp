/*
 * Builds the node tree of the pre-level popup and fills the refs through which PreLevelPowerUpView
 * drives it. The streak row comes first, then one slot for each power-up on offer, then the start
 * button. The heading, bar and marks get their real values when the popup is shown.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Powerups/PreLevelPowerUpView.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void AddStreak(ui::Node& body, PreLevelPowerUpsViewRefs& refs) {
    auto& row = ui::Row(widgets::Inset(body, {.Padding = space::Snug}), {.Gap = space::Snug});
    refs.StreakImage = widgets::Picture(row, "common/streak_0", 220);
    auto& progress = ui::Column(row, {.Gap = space::Tight});
    widgets::Label(progress, Key::StreakInfoView_Win).Wide(520);
    refs.StreakFillBar = widgets::Progress(progress, {520, 80}, UIColor::Blue);
    refs.InfoButton = widgets::InfoButton(row);
}

// Both marks stand in the same spot, as Show turns on one of them at most.
Node& AddDifficultyMark(PreLevelPowerUpsViewRefs& refs, Sprite picture) {
    return widgets::Picture(*refs.Heading->Parent(), picture, 200).At(Anchor::Top, {0, 56}, Anchor::Center);
}

void BuildPreLevelPowerUps(ui::Node& root, PreLevelPowerUpsViewRefs& refs) {
    // The frame comes first because the marks hang on the heading's parent. The level number 1 is
    // replaced in Show.
    auto& body = widgets::PopupFrame(root, refs, {Key::Common_LevelText, {1}});
    refs.HardIcon = AddDifficultyMark(refs, "difficulty/hard");
    refs.SuperHardIcon = AddDifficultyMark(refs, "difficulty/super_hard");
    AddStreak(body, refs);

    widgets::Label(body, Key::PrelevelBoosters_PowerUps, {.Ink = ink::Quiet});
    auto& slots = ui::Row(body, {.Gap = 96, .Padding = {0, 0, 0, space::Tight}});
    for (const PowerupTypes type : {PowerupTypes::Rocket, PowerupTypes::ExtraTime}) {
        // Throws unless the config registers both types.
        BasePowerup& powerup = Systems().PreLevelPowerupsSystem().GetPowerup(type);
        refs.Powerups.emplace_back(PreLevelPowerupUseView::Create(slots, powerup));
    }
    refs.StartButton = widgets::Button(body, "Start", Key::Common_Play);
}

const ViewTemplate<PreLevelPowerUpView> Registration{Views::PrelevelPowerUps, BuildPreLevelPowerUps};

} // namespace
} // namespace velkit
