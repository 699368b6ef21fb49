/*
 * Builds two difficulty badges on a button, both hidden at first, and shows one of them at most.
 * ShowDifficulty switches them, and BadgeOf hands a derived class the badge that goes with a
 * difficulty.
 */
#include "Velkit/MainMenu/BasePlayButton.h"

#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

ui::Node& AddDifficultyBadge(ui::Node& button, Key text, UIColor color, Sprite picture) {
    auto& badge = widgets::AddSlab(button, color, {.Radius = ui::FullyRound, .Lip = 8}).Named("Difficulty");
    badge.Tall(88).AsRow({.Padding = {92, 0, 36, 8}}).At(Anchor::Bottom, {0, -20}, Anchor::Top);
    widgets::FaceLabel(badge, text, color, textsize::Caption);
    // Centred 30 in from the left edge and 112 wide, the picture reaches to 86, so the row's
    // padding of 92 keeps the text clear of it.
    widgets::Picture(badge, picture, 112).At(Anchor::Left, {30, 6}, Anchor::Center);
    return badge.Hidden();
}

} // namespace

BasePlayButton::BasePlayButton(ui::Node& button)
    : _hardObj(AddDifficultyBadge(button, Key::Common_Hard, UIColor::Red, "difficulty/hard")),
      _superHardObj(AddDifficultyBadge(button, Key::Common_SuperHard, UIColor::Purple, "difficulty/super_hard")) {}

void BasePlayButton::ShowDifficulty(LevelDifficultyType difficulty) {
    // Both badges are set on every call, so going from Hard to SuperHard also hides the old one,
    // and Normal hides both.
    _hardObj->SetActive(difficulty == LevelDifficultyType::Hard);
    _superHardObj->SetActive(difficulty == LevelDifficultyType::SuperHard);
}

Ref<ui::Node> BasePlayButton::BadgeOf(LevelDifficultyType difficulty) const {
    if (difficulty == LevelDifficultyType::Normal) {
        return nullptr;
    }
    return difficulty == LevelDifficultyType::Hard ? _hardObj : _superHardObj;
}

} // namespace velkit
