/*
 * Owns the shop page and the home page, and passes calls on to them and to the menu's view.
 * Initialize makes the home page and loads the views of both; LoadHomeView then opens the menu and
 * tells each page the reason for the arrival. The methods from ShowMarket down check _gameMenu
 * first, so they have no effect before that.
 */
#include "Velkit/GameMenu/GameMenuSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/GameMenu/MarketMainMenuSystem.h"
#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuSystem.h"
#include "Velkit/MainMenu/Saga/SagaMainMenuSystem.h"
#include "Velkit/MainMenu/World/WorldMainMenuSystem.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

std::unique_ptr<BaseMainMenuViewSystem> MakeHomePage(MetaSystemType meta) {
    switch (meta) {
    case MetaSystemType::NoMeta:
        return std::make_unique<NoMetaMainMenuSystem>();
    case MetaSystemType::WorldMeta:
        return std::make_unique<WorldMainMenuSystem>();
    default:
        // The sagas share one page.
        return std::make_unique<SagaMainMenuSystem>();
    }
}

} // namespace

GameMenuSystem::GameMenuSystem() : _marketSystem(std::make_unique<MarketMainMenuSystem>()) {}

GameMenuSystem::~GameMenuSystem() = default;

// The page is made on first use, from the meta in force at that moment, and is kept from then on
// even if the meta changes.
BaseMainMenuViewSystem& GameMenuSystem::MainMenuSystem() {
    if (!_mainMenuSystem) {
        _mainMenuSystem = MakeHomePage(Systems().MetaSystem().Meta().MetaSystemType());
    }
    return *_mainMenuSystem;
}

// The second entry is null until MainMenuSystem() has been called once, which Initialize sees to.
// Callers use the entries unchecked, and their order has to match the page boxes of the layout.
std::vector<BaseMenuViewSystem*> GameMenuSystem::Menus() const {
    return {_marketSystem.get(), _mainMenuSystem.get()};
}

void GameMenuSystem::Initialize() {
    // Turns the forwarding methods off again until the next LoadHomeView.
    _gameMenu = nullptr;
    MarketPage().Initialize();
    MainMenuSystem().Initialize();
}

void GameMenuSystem::LoadHomeView(LoadHomeContextType contextType) {
    // The context type travels as the view's model, and GameMenuView::Show reads it back.
    _gameMenu = Systems().UISystem().ShowView({Views::GameMenu, contextType}).As<GameMenuView>();
    LoadPages(contextType);
}

void GameMenuSystem::LoadPages(LoadHomeContextType contextType) {
    for (BaseMenuViewSystem* page : Menus()) {
        page->LoadHomeView({contextType});
    }
}

void GameMenuSystem::Hide() {
    Systems().UISystem().HideView(Views::GameMenu);
    for (BaseMenuViewSystem* page : Menus()) {
        page->Hide();
    }
}

void GameMenuSystem::ShowMarket() {
    if (_gameMenu) {
        _gameMenu->ShowMarket();
    }
}

void GameMenuSystem::ShowMarketNotification() {
    if (_gameMenu) {
        _gameMenu->ShowMarketNotification();
    }
}

void GameMenuSystem::SetBlockerState(bool state) {
    if (_gameMenu) {
        _gameMenu->SetBlockerState(state);
    }
}

void GameMenuSystem::MoveIn() {
    if (_gameMenu) {
        _gameMenu->MoveIn();
    }
}

void GameMenuSystem::MoveOut() {
    if (_gameMenu) {
        _gameMenu->MoveOut();
    }
}

void GameMenuSystem::ForceMoveOut() {
    if (_gameMenu) {
        _gameMenu->ForceMoveOut();
        // The view's own ForceMoveOut places just the bar, so the home page is told separately.
        MainMenuSystem().ForceMoveOut();
    }
}

void GameMenuSystem::MoveOutPlayButton() {
    // Here the view is just a sign that the menu has been opened; the bar stays where it is.
    if (_gameMenu) {
        MainMenuSystem().ForceMoveOutPlayButton();
    }
}

} // namespace velkit
