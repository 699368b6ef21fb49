#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Theme/ThemeType.h"
#include "engine/scene/Component.h"

namespace velkit {

/// The widget that a level mode brings to the top HUD.
class BaseLevelView : public Component {
public:
    /// Once; the widget registers itself with its mode.
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ApplyTheme(ThemeType theme) = 0;
};

/// The mode without a limit has nothing to show.
class NoTimerLevelView final : public BaseLevelView {
public:
    static NoTimerLevelView& Create(Node& parent);

    void Initialize() override {}
    void Show() override {}
    void Hide() override {}
    void ApplyTheme(ThemeType /*theme*/) override {}
};

/// Registers every mode's widget under the name that the mode's views data gives.
void RegisterLevelViews();

} // namespace velkit
