#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/tween/Tween.h"

namespace velkit {

class BasePlayButton;
class CurrencyView;
class MainMenuButtonsController;
class MetaView;
class ProfileButton;
class RewardAnimationController;

struct BaseMainMenuViewRefs {
    Ref<velkit::MetaView> MetaView;
    Ref<velkit::MainMenuButtonsController> MainMenuButtonsController;
    Ref<ui::Node> Header;
    Ref<velkit::ProfileButton> ProfileButton;
    Ref<LivesPanelView> LivesPanel;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<BaseButton> SettingsButton;
    /// The play button. What is put on it slides with it.
    Ref<BaseButton> StartButton;
    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<ui::Node> Blocker;

    // These two are the page's own to fill.
    Ref<BasePlayButton> PlayButton;
    /// Takes the level's number as its argument.
    Ref<AdaptiveText> CurrentLevel;
};

/// What the home pages of all the metas share: the meta's panel, the header, the side buttons and the play button.
/// A page derives from `MainMenuViewWith`, and its layout begins with `widgets::HomePageFrame`.
class BaseMainMenuView : public BaseUIViewController, public IThemeState, public ILivesPanelHandler {
public:
    /// A page goes on to show its meta panel.
    void Show(const std::any& model) override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;
    void OnLivesRefilled() override;

    virtual void LoadHomeView(LoadHomeContextType context);
    virtual void PlayButtonUpdate(bool isLevelComplete) = 0;
    /// Moves the popups queue on when it is in.
    virtual void SlideInPlayButton();
    virtual void ShowStreak() {}
    virtual void UpdateStreak(bool /*animate*/) {}

    void MoveIn();
    void ForceMoveOut();
    void ForceMoveOutPlayButton();
    void ForceAnimateInMenu();
    void SetBlockerState(bool state) { RefsBase().Blocker->SetActive(state); }

    void PlayMetaAnimation();
    void ShowLivesPopup() { RefsBase().LivesPanel->ShowLivesPopup(); }
    void PlayLiveOpsButtonCollectionAnimations(LoadHomeContextType contextType);
    void UpdateProfileMenuButton(LoadHomeContextType contextType);
    void UpdateProfileButtonNotification(LoadHomeContextType contextType);

protected:
    virtual BaseMainMenuViewRefs& RefsBase() = 0;
    void Initialize() override;
    void InitializeButtons() override;
    virtual void PlayButtonClicked();
    virtual void SettingsButtonClicked();
    Tween StartPlayButtonSlide();

    LoadHomeContextType _context = LoadHomeContextType::None;

private:
    // Anchored heights, which hold in any window.
    float _defaultHeaderHeight = 0;
    float _defaultFooterHeight = 0;
    Tween _playButtonTween;
};

template <std::derived_from<BaseMainMenuViewRefs> T> class MainMenuViewWith : public BaseMainMenuView {
public:
    using RefsType = T;
    T& Refs() { return _viewRefs; }

protected:
    BaseMainMenuViewRefs& RefsBase() override { return _viewRefs; }

    T _viewRefs;
};

namespace widgets {

/// Everything but the face of the play button, which is named "Play". The header has room for a second row.
void HomePageFrame(ui::Node& root, BaseMainMenuViewRefs& refs);

} // namespace widgets
} // namespace velkit
