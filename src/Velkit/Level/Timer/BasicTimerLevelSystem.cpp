/*
 * Turns an expired clock into a revive offer and the player's choice into more seconds.
 * OfferRevive opens the offer, and its callback passes the selection to AddReviveTime, which
 * extends the clock.
 */
#include "Velkit/Level/Timer/BasicTimerLevelSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/Timer/BaseTimerLevelInfo.h"
#include "Velkit/Level/Timer/TimerLevelDataSystem.h"
#include "Velkit/Revive/ReviveSystem.h"

namespace velkit {

BaseLevelViewsData BasicTimerLevelSystem::ViewsData() const {
    return {"BasicTimerLevelView", "BasicLevelCompleteView"};
}

std::unique_ptr<BaseLevelDataSystem> BasicTimerLevelSystem::MakeDataSystem(const CatalogueConfig& catalogue) {
    return std::make_unique<TimerLevelDataSystem<BaseTimerLevelInfo>>(catalogue, _modeData.Data());
}

void BasicTimerLevelSystem::OfferRevive(ReviveType type) {
    Systems().ReviveSystem().ShowRevive(
        type, Bind(*this, [this](ReviveType, ReviveSelection selection) { AddReviveTime(selection); }));
}

void BasicTimerLevelSystem::AddReviveTime(ReviveSelection selection) {
    // The reward depends on the selection and is taken as seconds. AddExtraTime also starts the
    // clock again, which is needed because expiry has stopped and paused it.
    TimerSystem().AddExtraTime(static_cast<float>(Systems().ReviveSystem().GetReviveReward(selection)));
}

} // namespace velkit
