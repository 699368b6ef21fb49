#pragma once

#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"

namespace velkit {

class NoMetaMainMenuView;

struct NoMetaMainMenuViewData : BaseMenuViewData {
    /// The level's number rolls to the new one, rather than being set.
    bool CanUpgradeLevelNumber = false;
};

/// The home page of a game without a map: the level's number, large, over the play button.
class NoMetaMainMenuSystem : public BaseMainMenuViewSystem {
public:
    NoMetaMainMenuSystem() : BaseMainMenuViewSystem(Views::NoMetaMainMenu) {}

    void LoadHomeView(const BaseMenuViewData& data) override;
    /// Flies coins from a point of the page to the counter.
    void PlayCurrencyAnimation(int amount, Vec3 position);

private:
    NoMetaMainMenuView& MainMenu() const;
};

} // namespace velkit
