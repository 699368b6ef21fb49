/*
 * Turns shop and booster events into pauses and resumptions of the level. Each opening is answered
 * by a closing, and a declined booster resumes play just as an applied one does.
 */
#include "Velkit/Level/Flow/LevelGameplayFlowSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"

namespace velkit {

void LevelGameplayFlowSystem::StartTimer() {
    Systems().LevelSystem().StartLevel();
}

void LevelGameplayFlowSystem::OnShopOpened() {
    Systems().LevelSystem().PauseLevel();
    // Only the shop hides the banner; booster views leave it as it is.
    HideBannerAd();
}

void LevelGameplayFlowSystem::OnShopClosed() {
    Systems().LevelSystem().ResumeLevel();
    ShowBannerAd();
}

void LevelGameplayFlowSystem::OnBoosterApplyViewOpen() {
    Systems().LevelSystem().PauseLevel();
}

void LevelGameplayFlowSystem::OnBoosterApplyComplete() {
    Systems().LevelSystem().ResumeLevel();
}

void LevelGameplayFlowSystem::OnBoosterApplyDeclined() {
    Systems().LevelSystem().ResumeLevel();
}

} // namespace velkit
