#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// What a colour is for. Each theme gives every role a colour.
// clang-format off
NAMED_ENUM(Role,
    Background,
    Sky,          // the top of the home screens' gradient
    Horizon,      // and its bottom
    Card,
    CardBottom,
    CardLip,
    Inset,
    Locked,       // the face of something not yet available
    LockedBottom,
    LockedLip,
    Faint,        // empty stars, dots, tracks
    Icon,
    QuietIcon,
    Shadow,
    Overlay,
    Explainer,    // the opaque backdrop of a screen that explains a feature, under white words
    ExplainerBottom,
    Text,
    QuietText,
    Accent,
    Good,
    Bad,
    Gold,
    OnFace,       // white in both themes
    QuietOnOverlay);
// clang-format on

class ThemePalette {
public:
    ThemePalette(OrderedMap<Role, Color> colors = {}) : _colors(std::move(colors)) {}

    Color operator[](Role role) const { return _colors.At(role); }

private:
    OrderedMap<Role, Color> _colors;
};

} // namespace velkit
