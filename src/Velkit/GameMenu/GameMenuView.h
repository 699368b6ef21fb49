/*
 * Declares the menu's view, the references that its layout fills, and the small interface through
 * which a meta sees it. The view keeps the index of the current page and leaves the motion of the
 * strip to its scroller, which reports back through SnapPanel.
 */
#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/GameMenu/ActionButtonView.h"
#include "Velkit/GameMenu/ScrollRectSnap.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/ui/scroll/ScrollArea.h"

#include <optional>

namespace velkit {

/// What a meta may ask of the menu around it.
class IGameMenu {
public:
    virtual ~IGameMenu() = default;

    virtual bool IsOpenFromMainMenuScroller() const = 0;
    virtual bool CanUpgradeMeta() const = 0;
};

struct GameMenuViewRefs : BaseFullScreenViewRefs {
    Ref<ui::ScrollArea> Pager;
    // The scroller gets a copy of this, but both refer to the same nodes, so widths set by
    // LayOutPages reach it.
    ScrollRectModel ScrollRectSnapModel;
    Ref<ui::Node> NavBarTransform;
    Ref<ui::Graphic> BarImage;
    /// From the left. The first ones stand for the pages.
    std::vector<Ref<ActionButtonView>> ActionButtonViews;
    std::vector<Ref<ui::Graphic>> Dividers;
    Ref<ui::Node> ComingSoonObject;
};

/// The strip of pages, shop and home, over the navigation bar. Its model is a `LoadHomeContextType`.
class GameMenuView : public BaseFullScreenView<GameMenuViewRefs>, public IGameMenu, public IThemeState {
public:
    // Both are indices into the page boxes, the tabs and GameMenuSystem::Menus(), so moving a page
    // means reordering all three.
    static constexpr int MarketPage = 0;
    static constexpr int DefaultPage = 1;

    void Show(const std::any& model) override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;
    bool IsOpenFromMainMenuScroller() const override { return true; }
    bool CanUpgradeMeta() const override;

    int CurrentIndex() const { return _currentIndex; }
    // Counts pages, not tabs; the coming soon tab has no page.
    int GetSubViewsCount() const { return static_cast<int>(_viewRefs.ScrollRectSnapModel.Rects.size()); }
    void GoToPanelFromNavBar(int index);
    void ShowMarket() { GoToPanelFromNavBar(MarketPage); }
    // These three build on each other: SetActiveButton lights a tab, UpdateActionBarState also
    // records the index, and SnapPanel also sends the strip there.
    void SnapPanel(int index);
    void UpdateActionBarState(int index);
    void SetActiveButton(int index);

    void ShowMarketNotification();
    void UpdateMarketButtonNotification(bool state);
    void HideMarketNotificationOnClick(bool hide);
    void UpdateHomeNotification();
    void ShowUnlockBubble();

    void SetBlockerState(bool state);
    void MoveIn();
    void MoveOut();
    void ForceMoveOut();

private:
    void Initialize() override;
    void InitializeButtons() override;
    void OnUpdate() override;
    void LayOutPages();
    void FadeDividers(bool state);

    // Empty until Initialize; the methods that use it don't check.
    std::optional<ScrollRectSnap> _scroller;
    // Changes when the strip sets off for another page, not when it arrives.
    int _currentIndex = DefaultPage;
    // Width at the last layout; starting from 0 makes the first real width count as a change.
    float _pageWidth = 0;
    float _defaultNavHeight = 0;
    LoadHomeContextType _contextType = LoadHomeContextType::None;
    tween::Sequence _comingSoonInfoSequence;
    // The pending fade-out, kept so that another tap can restart the wait.
    Tween _dividersOff;
};

} // namespace velkit
