/*
 * Opens the home page without a map by adding one flag to the arrival's data, and leaves the order
 * of the steps to ArriveWithSteps. Only a win sets the flag, which makes the number roll.
 */
#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuSystem.h"

#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuView.h"

namespace velkit {

NoMetaMainMenuView& NoMetaMainMenuSystem::MainMenu() const {
    return View().As<NoMetaMainMenuView>();
}

void NoMetaMainMenuSystem::LoadHomeView(const BaseMenuViewData& data) {
    const bool isLevelComplete = data.ContextType == LoadHomeContextType::LevelComplete;
    ArriveWithSteps(data.ContextType, NoMetaMainMenuViewData{data, isLevelComplete});
}

void NoMetaMainMenuSystem::PlayCurrencyAnimation(int amount, Vec3 position) {
    MainMenu().PlayCurrencyAnimation(amount, position);
}

} // namespace velkit
