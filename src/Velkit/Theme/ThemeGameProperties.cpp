/*
 * Loads a theme's arrow colours from their own config. LoadArrowColors must run before Initialize,
 * which dereferences the pointer it sets.
 */
#include "Velkit/Theme/ThemeGameProperties.h"

#include "puzzle/config/ArrowColorsConfig.h"

namespace velkit {

void ThemeGameProperties::LoadArrowColors(ThemeType theme) {
    ArrowColorsConfig = std::make_shared<puzzle::ArrowColorsConfig>();
    LoadConfig(fmt::format("ArrowColors{}", theme), *ArrowColorsConfig);
}

void ThemeGameProperties::Initialize() {
    ArrowColorsConfig->Initialize();
}

} // namespace velkit
