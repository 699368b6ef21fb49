#pragma once

#include "Velkit/Theme/ThemeData.h"
#include "Velkit/Typography/FontStroke.h"
#include "engine/ui/Panel.h"

namespace velkit {

/// The profile's edit screen and name popups in one theme: `theme.Get<ProfileThemeConfigs>()`.
struct ProfileThemeConfigs {
    explicit ProfileThemeConfigs(const ThemeData& theme);

    /// The caret of the name field, which must stand out from the field in either theme.
    Color NameFieldCaretColor;
    /// A border round the screen, which this layout does not draw.
    Color ProfileBorderColor;
    // A tab's shadow and the base its face stands on.
    Color ProfilePanelButtonsShadowColor;
    Color ProfilePanelButtonsBaseColor;
    /// The face of a tab that is not chosen.
    Color ProfilePanelTabButtonBaseColor;
    /// The well that holds the tabs' grids.
    Color ProfilePanelBaseColor;
    /// The plate behind a name, on the edit screen and in the name popups.
    Color ProfileNameAreaBaseColor;
    // A top and a shine over the name area, which this layout does not draw.
    Color ProfilePanelTopColor;
    Color ProfilePanelShineColor;
    /// The outline of the words on a tab that is not chosen.
    FontStroke UnselectedFontStroke = FontStroke::None;
    // Laid over the top of a tab that is not chosen, when named: the curved one on the first and the last tab.
    Sprite ProfilePanelButtonTop;
    Sprite ProfilePanelButtonCurvedTop;
    // The plates behind the cells of a grid: avatars stand on the first, the other categories on the second. They
    // are drawn as panels, so each look is a colour.
    Color ProfileBase1;
    Color ProfileBase2;
    // Opacities on a 0 to 255 scale. Only the one of the plate behind a closed category's words is drawn.
    float ProfilePanelTopOpacity = 255;
    float ProfileComingSoonBaseOpacity = 255;
    float ProfileNameAreaOpacity = 255;
};

namespace widgets {

/// A flat rounded shape in one of the profile's colours of the current theme.
ui::Panel& ProfilePlate(Node& parent, Color ProfileThemeConfigs::*color, CornerRadii radius);

} // namespace widgets
} // namespace velkit
