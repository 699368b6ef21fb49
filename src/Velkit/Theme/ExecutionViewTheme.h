#pragma once

#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {

/// Tints the panel that shows while a booster waits for its target. While theming is off it is left alone.
class ExecutionViewTheme : public ThemeFollower {
public:
    Ref<ui::Graphic> ExecutionViewBG;
    Ref<ui::Graphic> ExecutionViewBGShadow;

protected:
    void Paint(const ThemeData& theme) override;
};

} // namespace velkit
