#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(FontType, Regular, ExtraBold);

/// The outline and shadow presets of text. Each font variant gives them its own looks, which
/// assets/config/FontStrokes.json lists for the shipped faces.
NAMED_ENUM(FontStroke, None, BlackSDF, BlackStroke, BlackThickStroke, DarkBlueStroke1, DarkBlueStroke, DarkBrownStroke,
           DarkGreenStroke, DarkGreenStroke2, DarkOrange2Stroke, DarkOrangeStroke, DarkPurpleStroke2, DarkPurpleStroke,
           DarkRed2Stroke, DarkRedStroke, GreyStroke2, GreyStroke, InnerShadow, LightBlue2Stroke, LightBlue3Stroke,
           LightBlue4Stroke, LightBlueStroke1, LightBlueStroke, LightSkinStroke, SDFInnerShadow, Black);

} // namespace velkit
