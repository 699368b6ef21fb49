#pragma once

#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/MainMenu/ButtonDirectionEnums.h"
#include "Velkit/Theme/IThemeState.h"
#include "Velkit/UI/Feedback/ButtonPressed.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/tween/Tween.h"

namespace velkit {

struct BaseLiveOpsButtonConfigs {
    /// Which column of the home page holds the button.
    ButtonDirectionEnums MainMenuDirection = ButtonDirectionEnums::Left;
};

/// `widgets::LiveOpsButton` fills all of these.
struct BaseLiveOpsButtonRefs {
    Ref<ui::Node> ButtonObj;
    /// The two faces, of which one shows.
    Ref<BaseButton> UnlockStateButton;
    Ref<BaseButton> LockedStateButton;
    Ref<ui::Image> LockedImg;
    Ref<AdaptiveText> UnlockingLevelText;
    Ref<ui::Graphic> BgImg;
    /// An empty square of 176 units on the unlocked face, for the event's own picture.
    Ref<ui::Node> Art;
    /// The ring around the face, and the part of it that is filled.
    Ref<ui::Node> ProgressObj;
    Ref<ui::FilledGraphic> FillBar;
    /// The pill under the face, and the green call to action that takes its place.
    Ref<ui::Node> TimerBar;
    Ref<AdaptiveText> TimerText;
    Ref<ui::Node> OpenBtn;
    Ref<ButtonPressed> OpenBtnPressed;
    Ref<AdaptiveText> OpenButtonText;
    /// The red badge, which holds an exclamation mark or a count.
    Ref<ui::Node> InventoryGroup;
    Ref<ui::Node> Exclamation;
    Ref<AdaptiveText> NotificationText;
};

/// An event's button on the home page: locked, counting down, or calling the player in.
class BaseLiveOpsButton : public Component, public IBaseLiveOpsButtonListener, public IClock, public IThemeState {
public:
    static constexpr Color WhiteColor = Color::Hex(0xFFFFFF);
    static constexpr Color GreenColor = Color::Hex(0x4FD675);

    /// Called once, by its template.
    void Attach(BaseLiveOpsSystem& event, BaseLiveOpsButtonConfigs configs);
    BaseLiveOpsButtonRefs& Refs() { return _refs; }

    virtual void Initialize();
    virtual void Show(LoadHomeContextType context);
    void Show() final { Show(LoadHomeContextType::None); }
    void Hide() override;
    void Tick() override { SetTime(_LiveOpsSystem->RemainingTime()); }
    void ApplyTheme(ThemeType theme) override;

    ButtonDirectionEnums MainMenuDirection() const { return _baseLiveOpsButtonConfigs.MainMenuDirection; }
    bool IsUnlocked() const { return _LiveOpsSystem->IsUnlocked(); }

protected:
    virtual int NotificationCount() const = 0;
    virtual int UnlockingLevel() const { return _LiveOpsSystem->UnlockingLevel(); }
    virtual bool CanShowOpenState() const = 0;
    virtual bool CanShowButton() const = 0;
    virtual std::string LiveOpsName() const = 0;
    /// From 0 to 1: as it is now, or as it was before the last level.
    virtual float GetProgress(bool isCurrentProgress) const = 0;
    virtual void SetOpenState(bool state);
    /// Plays the feedback; a subclass goes on to open its screen.
    virtual void OnUnlockedButtonClick();

    void SetButtonState(bool isUnlocked);
    void SetTime(std::int64_t timeRemaining);
    void UpdateButtonView();
    void SetOpenButtonState(bool state);

    /// An owner for what must end when the button is hidden.
    Object& WhileShown() { return _whileShown; }

    BaseLiveOpsButtonRefs _refs;
    Ref<BaseLiveOpsSystem> _LiveOpsSystem;

private:
    void OnLockedButtonClick();

    BaseLiveOpsButtonConfigs _baseLiveOpsButtonConfigs;
    Scope _whileShown;
    Tween _callToAction;
};

} // namespace velkit
