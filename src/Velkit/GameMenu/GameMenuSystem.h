#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"

#include <memory>

namespace velkit {

class BaseMainMenuViewSystem;
class BaseMenuViewSystem;
class GameMenuView;
class MarketMainMenuSystem;

/// The shell of the home screens: the pages and the bar that moves between them.
class GameMenuSystem : public Object, public IModule {
public:
    GameMenuSystem();
    ~GameMenuSystem() override;

    void Initialize() override;
    void LoadHomeView(LoadHomeContextType contextType) override;

    /// From the left.
    std::vector<BaseMenuViewSystem*> Menus() const;
    MarketMainMenuSystem& MarketPage() const { return *_marketSystem; }
    /// The home page that goes with the meta in use. `HomePage()` is short for it.
    BaseMainMenuViewSystem& MainMenuSystem();

    /// Has the pages show themselves anew, without a module event.
    void LoadPages(LoadHomeContextType contextType);
    void Hide();

    // These do nothing until the menu has been opened.
    void ShowMarket();
    void ShowMarketNotification();
    void SetBlockerState(bool state);
    void MoveIn();
    void MoveOut();
    void ForceMoveOut();
    void MoveOutPlayButton();

private:
    std::unique_ptr<MarketMainMenuSystem> _marketSystem;
    std::unique_ptr<BaseMainMenuViewSystem> _mainMenuSystem;
    Ref<GameMenuView> _gameMenu;
};

} // namespace velkit
