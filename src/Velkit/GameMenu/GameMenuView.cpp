/*
 * Runs the strip of pages and the navigation bar as one. A tap on a page's tab sets the target
 * through GoToPanelFromNavBar, and a drag reaches ScrollRectSnap through the pager's events. When
 * the strip makes for another page, the scroller calls SnapPanel, which lights the tab and records
 * _currentIndex. One index serves pages, tabs and scroller alike, so their orders must agree.
 * OnUpdate drives the motion, and without it the strip would neither settle nor follow a change of
 * width.
 */
#include "Velkit/GameMenu/GameMenuView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/GameMenu/MarketMainMenuSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float NavBarDrop = 500;
constexpr float NavBarSeconds = 0.5f;
constexpr float DividerFadeSeconds = 0.25f;
constexpr float DividerStaySeconds = 0.75f;

bool IsFreeGiftWaiting() {
    return Systems().GameMenuSystem().MarketPage().IsFreeDailyGiftAvailable();
}

} // namespace

void GameMenuView::Initialize() {
    BaseFullScreenView::Initialize();
    const std::vector<BaseMenuViewSystem*> menus = Systems().GameMenuSystem().Menus();
    for (std::size_t index = 0; index < menus.size(); ++index) {
        // A page's view must be a ui::Node, or the cast throws; likewise at() throws if there are
        // more menus than boxes.
        auto& page = dynamic_cast<ui::Node&>(menus[index]->View().GetNode());
        page.SetParent(*_viewRefs.ScrollRectSnapModel.Rects.at(index), false);
        page.Stretch();
    }
    FadeDividers(false);
    for (const Ref<ActionButtonView>& button : _viewRefs.ActionButtonViews) {
        button->Initialize();
    }
    // MoveIn, MoveOut and ForceMoveOut all work from this height rather than from the current one,
    // so repeated calls don't add up.
    _defaultNavHeight = _viewRefs.NavBarTransform->AnchoredPosition().y;

    // Made here because its constructor already moves the panel to DefaultPage and so needs the
    // references in place.
    _scroller.emplace([this](int index) { SnapPanel(index); }, _viewRefs.ScrollRectSnapModel, DefaultPage,
                      ScrollRectSnap::Tuning());
    _viewRefs.Pager->OnDragBegan.Subscribe(*this, [this] { _scroller->StartDrag(); });
    _viewRefs.Pager->OnDragEnded.Subscribe(*this, [this] { _scroller->EndDrag(); });
}

void GameMenuView::InitializeButtons() {
    for (int index = 0; index < std::ssize(_viewRefs.ActionButtonViews); ++index) {
        ActionButtonView& button = *_viewRefs.ActionButtonViews[index];
        // This tab has no page behind it. Its index, 2, would make the scroller look up a third
        // page box and throw, so the tap shows the bubble instead.
        if (button.Kind() == ActionButton::ComingSoon) {
            button.RegisterEvents([this] { ShowUnlockBubble(); });
        } else {
            button.RegisterEvents([this, index] { GoToPanelFromNavBar(index); });
        }
    }
}

void GameMenuView::Show(const std::any& model) {
    _contextType = ModelAs<LoadHomeContextType>(model);
    BaseFullScreenView::Show(model);
    FollowTheme(*this);
    LayOutPages();
    // A jump of the scroller raises no callback, so the home tab has to be lit here.
    UpdateActionBarState(DefaultPage);
    UpdateMarketButtonNotification(IsFreeGiftWaiting());
    UpdateHomeNotification();
    _scroller->ForceMoveToMainMenu();
    _viewRefs.ComingSoonObject->SetActive(false);
}

void GameMenuView::Hide() {
    BaseFullScreenView::Hide();
    UpdateActionBarState(DefaultPage);
    Systems().GameMenuSystem().Hide();
}

void GameMenuView::OnUpdate() {
    // Layout goes first so that the scroller aims at page positions for the current width.
    LayOutPages();
    _scroller->SnapScroll();
}

/// Each page is as wide as the window, which may change at any time.
void GameMenuView::LayOutPages() {
    const float width = _viewRefs.Pager->Width();
    // The exchange stores the new width and yields the old one, so the work below is done just
    // when the width has changed.
    if (std::exchange(_pageWidth, width) == width) {
        return;
    }
    // At a width of 1080 the pages start at 0 and 1080, and the strip becomes 2160 wide.
    float left = 0;
    for (const Ref<ui::Node>& page : _viewRefs.ScrollRectSnapModel.Rects) {
        page->Dock(ui::Edge::Left, width, {left, 0, 0, 0});
        left += width;
    }
    _viewRefs.ScrollRectSnapModel.Panel->Wide(left);
    // The strip's offset still belongs to the old width, so it is put straight back on the current
    // page without animation.
    _scroller->JumpToRect(_currentIndex);
}

void GameMenuView::ApplyTheme(ThemeType theme) {
    const ThemeData& data = Systems().ThemeSystem().GetThemeProperty(theme);
    for (const Ref<ActionButtonView>& button : _viewRefs.ActionButtonViews) {
        button->ApplyTheme(data);
    }
    _viewRefs.BarImage->SetTint(data.MainProperties.GMBarImage);
    for (const Ref<ui::Graphic>& divider : _viewRefs.Dividers) {
        // Sets the colour alone, since FadeDividers looks after the alpha.
        divider->SetRgb(data[Role::Faint]);
    }
}

bool GameMenuView::CanUpgradeMeta() const {
    return Systems().MetaSystem().CanUpdateMeta() && _contextType == LoadHomeContextType::LevelComplete;
}

void GameMenuView::GoToPanelFromNavBar(int index) {
    // This sets the target and nothing more; the tab lights up when the strip takes its next step
    // and the scroller calls SnapPanel.
    _scroller->GoToRect(index);
    if (index == MarketPage) {
        Systems().GameMenuSystem().MarketPage().ShowPage();
        Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "gameMenu_Shop", "null");
    } else if (index == DefaultPage) {
        Systems().GameMenuSystem().LoadPages(LoadHomeContextType::NavHomeClicked);
    }
    // Opening the shop clears its badge, and going home brings it back if the free gift is still
    // waiting.
    HideMarketNotificationOnClick(index == MarketPage);

    FadeDividers(true);
    // Without this, a second tap within 0.75 seconds would see the dividers fade out on the first
    // tap's timing.
    _dividersOff.Kill();
    _dividersOff = tween::DelayedCall(*this, DividerStaySeconds, [this] { FadeDividers(false); });
}

void GameMenuView::FadeDividers(bool state) {
    for (const Ref<ui::Graphic>& divider : _viewRefs.Dividers) {
        tween::Fade(divider, state ? 1 : 0, DividerFadeSeconds);
    }
}

// The scroller records the page as current before it calls this, so going there again raises no
// second callback. It does end the search for the nearest page, which fixes the strip on this one.
void GameMenuView::SnapPanel(int index) {
    UpdateActionBarState(index);
    _scroller->GoToRect(index);
}

void GameMenuView::UpdateActionBarState(int index) {
    SetActiveButton(index);
    _currentIndex = index;
}

void GameMenuView::SetActiveButton(int index) {
    for (int place = 0; place < std::ssize(_viewRefs.ActionButtonViews); ++place) {
        if (place == index) {
            _viewRefs.ActionButtonViews[place]->SetButtonActive();
        } else {
            _viewRefs.ActionButtonViews[place]->ResetButton();
        }
    }
}

// Does nothing while the shop is the current page.
void GameMenuView::ShowMarketNotification() {
    if (_currentIndex != MarketPage) {
        UpdateMarketButtonNotification(true);
    }
}

void GameMenuView::UpdateMarketButtonNotification(bool state) {
    _viewRefs.ActionButtonViews.at(MarketPage)->UpdateNotificationState(state ? 1 : 0);
}

void GameMenuView::HideMarketNotificationOnClick(bool hide) {
    UpdateMarketButtonNotification(!hide && IsFreeGiftWaiting());
}

void GameMenuView::UpdateHomeNotification() {
    _viewRefs.ActionButtonViews.at(DefaultPage)->UpdateNotificationState(0);
}

void GameMenuView::ShowUnlockBubble() {
    constexpr float SmallScale = 0.5f;
    const Ref<ui::Node> bubble = _viewRefs.ComingSoonObject;
    // A tap while the bubble is showing starts it over from half size. A full run takes 0.3 + 0.75
    // + 0.2 = 1.25 seconds.
    _comingSoonInfoSequence.Kill();
    bubble->Scaled(SmallScale).SetActive(true);
    _comingSoonInfoSequence = tween::Sequence(*this)
                                  .Append(tween::Scale(bubble, 1, 0.3f).Ease(Ease::OutBack))
                                  .AppendInterval(0.75f)
                                  .Append(tween::Scale(bubble, SmallScale, 0.2f).Ease(Ease::InBack))
                                  .OnComplete([bubble] { bubble->SetActive(false); });
}

// True means blocked, hence the negations: it stops the tabs and the swiping, and the home page is
// told to do its part.
void GameMenuView::SetBlockerState(bool state) {
    for (const Ref<ActionButtonView>& button : _viewRefs.ActionButtonViews) {
        button->SetClickState(!state);
    }
    _viewRefs.Pager->SetScrollable(!state);
    HomePage().SetBlockerState(state);
}

void GameMenuView::MoveIn() {
    tween::AnchoredMoveY(_viewRefs.NavBarTransform, _defaultNavHeight, NavBarSeconds).Ease(Ease::OutBack);
}

void GameMenuView::MoveOut() {
    tween::AnchoredMoveY(_viewRefs.NavBarTransform, _defaultNavHeight - NavBarDrop, NavBarSeconds).Ease(Ease::InBack);
}

void GameMenuView::ForceMoveOut() {
    // A MoveIn or MoveOut still under way would write over the height set next.
    tween::Kill(*_viewRefs.NavBarTransform);
    _viewRefs.NavBarTransform->SetAnchoredY(_defaultNavHeight - NavBarDrop);
}

} // namespace velkit
