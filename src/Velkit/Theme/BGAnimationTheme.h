#pragma once

#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {

/// Tints the arrows that drift across a background.
class BGAnimationTheme : public ThemeFollower {
public:
    std::vector<Ref<ui::Graphic>> ArrowImages;
    /// For while theming is off.
    Color DefaultColor = colors::White.WithAlpha(0.6f);

protected:
    void Paint(const ThemeData& theme) override;
};

} // namespace velkit
