/*
 * Fills in just the fields each look needs, in ems; the others keep the struct's transparent,
 * zero-length defaults.
 */
#include "engine/text/TextStyle.h"

namespace engine {

TextEffect TextEffect::Outline(Color color, float width) {
    return {.OutlineColor = color, .OutlineWidth = width};
}

TextEffect TextEffect::Raised(Color color, float width) {
    // The shadow drops with the width: 0.1 gives an offset of -0.06 ems.
    return {.OutlineColor = color, .OutlineWidth = width, .ShadowColor = color, .ShadowOffset = {0, -0.6f * width}};
}

TextEffect TextEffect::Shadow(Color color) {
    return {.ShadowColor = color, .ShadowOffset = {0, -0.06f}, .ShadowBlur = 0.07f};
}

TextEffect TextEffect::Engraved(Color color) {
    return {.ShadowColor = color, .ShadowOffset = {0, 0.04f}};
}

} // namespace engine
