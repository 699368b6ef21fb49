#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Theme/IThemeState.h"

namespace engine::ui {
class Toggle;
}

namespace velkit {

/// Ties a switch to a setting. It sits on the toggle's node, whose parent is the row that holds it.
class SwitchToggle : public Component {
public:
    virtual void Initialize();
    /// Reads the setting afresh.
    virtual void Show() = 0;

    bool State() const { return _state; }
    void SetState(bool state);

protected:
    /// `State` has just been inverted; this may put it back.
    virtual void OnToggleClicked() = 0;
    void SetRowShown(bool isShown);

private:
    ui::Toggle& Toggle() const;
    void OnToggleChanged();

    bool _state = false;
};

class ThemeToggle final : public SwitchToggle, public IThemeState {
public:
    void Initialize() override;
    void Show() override;
    void ApplyTheme(ThemeType) override { Show(); }

private:
    void OnToggleClicked() override;
};

class ColorToggle final : public SwitchToggle {
public:
    void Show() override;

private:
    void OnToggleClicked() override;
};

class NotificationToggle final : public SwitchToggle {
public:
    void Initialize() override;
    void Show() override;

private:
    void OnToggleClicked() override;
    void OnFocusRegained();
};

} // namespace velkit
