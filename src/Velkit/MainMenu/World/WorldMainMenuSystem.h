#pragma once

#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"

namespace velkit {

struct WorldMainMenuViewData : BaseMenuViewData {
    /// A win has brought currency to spend on the world: the upgrade screen opens over the page.
    bool CanUpgradeMeta = false;
};

/// The home page over a world that is built with the meta currency.
class WorldMainMenuSystem : public BaseMainMenuViewSystem {
public:
    WorldMainMenuSystem() : BaseMainMenuViewSystem(Views::WorldMainMenu) {}

    void LoadHomeView(const BaseMenuViewData& data) override;
};

} // namespace velkit
