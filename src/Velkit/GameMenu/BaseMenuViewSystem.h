#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/UI/BaseUIViewController.h"

namespace velkit {

NAMED_ENUM(GameMenuTypes, Market, MainMenu);

/// What a page is told on each arrival at home. A home page's model derives from it.
struct BaseMenuViewData {
    LoadHomeContextType ContextType = LoadHomeContextType::None;
};

/// Drives one page of the game menu.
class BaseMenuViewSystem : public Object {
public:
    GameMenuTypes MenuType() const { return _menuType; }
    BaseUIViewController& View() const { return *_view; }

    /// Loads the page's view.
    virtual void Initialize();
    virtual void Show(const std::any& model) { View().Show(model); }
    virtual void Hide() { View().Hide(); }
    virtual void LoadHomeView(const BaseMenuViewData& data) = 0;
    virtual void SetBlockerState(bool /*state*/) {}

protected:
    BaseMenuViewSystem(GameMenuTypes menuType, Views viewType) : _menuType(menuType), _viewType(viewType) {}

    bool HasView() const { return static_cast<bool>(_view); }

private:
    GameMenuTypes _menuType;
    Views _viewType;
    Ref<BaseUIViewController> _view;
};

} // namespace velkit
