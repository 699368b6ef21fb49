#pragma once

#include "Velkit/GameMenu/BaseMenuViewSystem.h"

namespace velkit {

/// The shop, as a page of the game menu.
class MarketMainMenuSystem : public BaseMenuViewSystem {
public:
    MarketMainMenuSystem() : BaseMenuViewSystem(GameMenuTypes::Market, Views::Market) {}

    void LoadHomeView(const BaseMenuViewData& /*data*/) override { ShowPage(); }
    void ShowPage();
    bool IsFreeDailyGiftAvailable() const;
};

} // namespace velkit
