/*
 * Opens the saga's home page through ArriveWithSteps and passes the meta's steps on to its view.
 * Those calls go to View() without asking HasView(), so they belong after the page has been
 * loaded.
 */
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"

#include "Velkit/MainMenu/Saga/SagaMainMenuView.h"

namespace velkit {

SagaMainMenuSystem& SagaHomePage() {
    // With another kind of home page, such as the one without a map, this cast throws
    // std::bad_cast.
    return dynamic_cast<SagaMainMenuSystem&>(HomePage());
}

SagaMainMenuView& SagaMainMenuSystem::MainMenu() const {
    return View().As<SagaMainMenuView>();
}

void SagaMainMenuSystem::LoadHomeView(const BaseMenuViewData& data) {
    ArriveWithSteps(data.ContextType, SagaMainMenuViewData{data});
}

void SagaMainMenuSystem::AnimatePlayButton(bool canSlideIn, bool canAnimateDifficulty) {
    MainMenu().AnimatePlayButton(canSlideIn, canAnimateDifficulty);
}

void SagaMainMenuSystem::UpdateLevelModeCurrency(int stars) {
    MainMenu().UpdateLevelModeCurrency(stars);
}

void SagaMainMenuSystem::PlayLevelCurrencyAnimation() {
    MainMenu().PlayLevelCurrencyAnimation();
}

void SagaMainMenuSystem::ShowZoneCompleted() {
    MainMenu().ShowZoneCompleted();
}

void SagaMainMenuSystem::HideZoneCompleted() {
    MainMenu().HideZoneCompleted();
}

} // namespace velkit
