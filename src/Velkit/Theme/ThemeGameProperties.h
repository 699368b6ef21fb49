#pragma once

#include "Velkit/Theme/ThemeType.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"

namespace puzzle {
class ArrowColorsConfig;
}

namespace velkit {

/// What the board, and the controls around it, look like in one theme.
struct ThemeGameProperties {
    Color ExecutionViewBGColor;
    Color ExecutionViewBGShadowColor;
    /// The HUD's slabs and empty stars are drawn shapes, so their looks are colours too.
    Color UIBaseImage;
    Color BoosterBGIconImage;
    Color StarBaseImage;
    Color BoosterLockedIconColor;
    Color BottomHUDColor;
    Color WrongMoveGlowColor;
    Color GridScaleColor;
    /// From assets/config/ArrowColors<Theme>.json.
    std::shared_ptr<puzzle::ArrowColorsConfig> ArrowColorsConfig;
    Material TunnelMaterial;
    /// In percent.
    float TunnelShadowOpacity = 0;
    Color BgArrowColor;
    Color TileColor;
    Color TileWinColor;
    Material ZapArrowMaterial;
    Gradient ZapLaserColor;

    void LoadArrowColors(ThemeType theme);
    void Initialize();

    RECORD_FIELDS(ExecutionViewBGColor, ExecutionViewBGShadowColor, UIBaseImage, BoosterBGIconImage, StarBaseImage,
                  BoosterLockedIconColor, BottomHUDColor, WrongMoveGlowColor, GridScaleColor, TunnelMaterial,
                  TunnelShadowOpacity, BgArrowColor, TileColor, TileWinColor, ZapArrowMaterial, ZapLaserColor);
};

} // namespace velkit
