/*
 * Supplies the tier count and medals from the streak system.
 */
#include "Velkit/Streak/StreakExplanation.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

int widgets::StreakTierCount() {
    return static_cast<int>(Systems().StreakSystem().StreakPowerUps().size());
}

// Tiers count from 0 here but sprites are asked for from 1, so tier 0 requests number 1.
ui::Image& widgets::StreakMedal(Node& parent, int tier, float size) {
    ui::Image& medal = Picture(parent, {}, size);
    Systems().StreakSystem().GetStreakSprite(tier + 1).SetSprite(medal);
    return medal;
}

} // namespace velkit
