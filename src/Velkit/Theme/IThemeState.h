#pragma once

#include "Velkit/Theme/ThemeType.h"

namespace velkit {

/// Something that repaints itself when the theme changes.
class IThemeState {
public:
    virtual ~IThemeState() = default;
    virtual void ApplyTheme(ThemeType theme) = 0;
};

} // namespace velkit
