/*
 * Builds a reward tag on a button's corner and fills in the amount and its unit. Enabling it
 * writes the coin reward, so a caller with another amount has to call SetReward after that, and
 * again each time the tag is re-enabled.
 */
#include "Velkit/Revive/ReviveSpeechBubble.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

ReviveSpeechBubble& ReviveSpeechBubble::Create(Node& button) {
    return Instantiate<ReviveSpeechBubble, ui::Node>(button, "Gives", [](ui::Node& root, ReviveSpeechBubble& bubble) {
        Badge& tag = widgets::TextBadge(root.Size(0).At(Anchor::TopRight), "", UIColor::Blue, 88);
        tag.At(Anchor::Right, {24, -4}).AsRow({.Gap = 8, .Padding = {26, 0, 26, 6}});
        bubble._rewardText = tag.Label;
        bubble._rewardIcon = widgets::Picture(tag, "common/star", 60);
        bubble._rewardTypeText = widgets::FaceLabel(tag, "", UIColor::Blue, 44);
    });
}

void ReviveSpeechBubble::OnEnable() {
    SetReward(static_cast<float>(Systems().ReviveSystem().ReviveRewardOnCoins()));
}

void ReviveSpeechBubble::SetReward(float amount) {
    // For stars the icon alone names the unit. For other types the text does: moves when the level
    // has no timer, otherwise time.
    const bool givesStars = Systems().ReviveSystem().ReviveType() == ReviveType::OutOfStars;
    _rewardText->SetText(fmt::format("+{}", amount));
    _rewardIcon->SetActive(givesStars);
    _rewardTypeText->SetActive(!givesStars);
    _rewardTypeText->SetKey(Systems().LevelSystem().IsNoTimer() ? Key::Common_Moves : Key::Common_Time);
}

} // namespace velkit
