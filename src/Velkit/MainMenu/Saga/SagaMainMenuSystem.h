#pragma once

#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"

namespace velkit {

class SagaMainMenuView;

struct SagaMainMenuViewData : BaseMenuViewData {};

/// The home page of the sagas.
class SagaMainMenuSystem : public BaseMainMenuViewSystem {
public:
    SagaMainMenuSystem() : BaseMainMenuViewSystem(Views::SagaMainMenu) {}

    void LoadHomeView(const BaseMenuViewData& data) override;

    /// The meta's last step in the queue, which it moves on at once.
    void AnimatePlayButton(bool canSlideIn, bool canAnimateDifficulty);
    void UpdateLevelModeCurrency(int stars);
    void PlayLevelCurrencyAnimation();
    void ShowZoneCompleted();
    void HideZoneCompleted();

private:
    SagaMainMenuView& MainMenu() const;
};

/// The game menu's home page, for code that runs only under a saga.
SagaMainMenuSystem& SagaHomePage();

} // namespace velkit
