/*
 * Builds a fully rounded bubble with the reward of a revive, such as "+5" and a unit. Create()
 * lays out the parts with empty texts, and OnEnable() fills them from the revive system, so the
 * bubble takes up the current revive type when it is enabled again.
 */
#include "Velkit/IAPOffers/LevelEnd/LevelEndOffersSpeechBubbleText.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

LocalizedTextKeys GetReviveTypeText(ReviveType type) {
    switch (type) {
    case ReviveType::OutOfStars:
        return Key::Common_Stars;
    case ReviveType::OutOfMoves:
    case ReviveType::BombDepleted:
        return Key::Common_Moves;
    // The remaining types are counted in time.
    default:
        return Key::Common_Time;
    }
}

} // namespace

ui::Node& LevelEndOffersSpeechBubbleText::Create(Node& parent) {
    return parent.BuildChild<ui::Node>("ReviveBubble", [](ui::Node& root) {
        root.Tall(104).AsRow({.Gap = space::Tight, .Padding = {40, 0, 36, 10}});
        widgets::AddSlab(root, Surface::Card, {.Radius = ui::FullyRound, .Lip = 10}).Stretch();
        auto& bubble = root.Add<LevelEndOffersSpeechBubbleText>();
        bubble._rewardAdaptiveText = widgets::Label(root, "", {.Size = 60});
        bubble._rewardIcon = widgets::Picture(root, "common/star", 76);
        bubble._rewardTypeAdaptiveText = widgets::Label(root, "", {.Size = 56});
    });
}

void LevelEndOffersSpeechBubbleText::OnEnable() {
    const ReviveSystem& revives = Systems().ReviveSystem();
    const ReviveType type = revives.ReviveType();
    // A type outside the list falls back on the general reward.
    const int reward = revives.IsTypeInList() ? revives.GetReviveRewardOnCoins(type) : revives.ReviveRewardOnCoins();
    _rewardAdaptiveText->SetText(fmt::format("+{}", reward));
    _rewardTypeAdaptiveText->SetKey(GetReviveTypeText(type));
    // The unit is either the star picture or the word, so the two are switched in opposition.
    _rewardIcon->SetActive(type == ReviveType::OutOfStars);
    _rewardTypeAdaptiveText->SetActive(type != ReviveType::OutOfStars);
}

} // namespace velkit
