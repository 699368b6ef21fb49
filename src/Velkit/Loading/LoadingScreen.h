#pragma once

#include "Velkit/Kit.h"

namespace velkit {

class LoadingController;
struct ThemeData;

/// The loading screen's look in one theme.
struct LoadingThemeConfigs {
    explicit LoadingThemeConfigs(const ThemeData& theme);

    std::string TitleImg;
    Color BgColor;
    Color GlowColor;
    /// The two makers' marks are white, and take this colour.
    Color LogoColor;
};

/// Adds the title, the bar that follows `controller`, and the makers' marks, on a canvas of their own.
void AddLoadingScreen(Node& scene, LoadingController& controller);

} // namespace velkit
