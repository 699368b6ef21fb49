/*
 * Maps the roles of a theme to the colours of the profile screens and builds the flat plates that
 * use them. A plate is given a pointer to one of the colour members, not a colour, so its callback
 * can read that member again from whichever theme it is handed.
 */
#include "Velkit/Profile/ProfileThemeConfigs.h"

#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {
namespace {

/// The plate behind a closed category's words lets a little of the well through.
constexpr float ComingSoonBaseOpacity = 160;

} // namespace

// Members not listed here keep the defaults of their declaration: no font stroke, empty tab top
// sprites and the other opacities at 255.
ProfileThemeConfigs::ProfileThemeConfigs(const ThemeData& theme)
    : NameFieldCaretColor(theme[Role::Accent]), ProfileBorderColor(theme[Role::CardLip]),
      ProfilePanelButtonsShadowColor(theme.MainProperties.ShadowColor),
      ProfilePanelButtonsBaseColor(theme[Role::CardLip]), ProfilePanelTabButtonBaseColor(theme[Role::Inset]),
      ProfilePanelBaseColor(theme[Role::Inset]), ProfileNameAreaBaseColor(theme[Role::Inset]),
      ProfilePanelTopColor(theme[Role::Card]), ProfilePanelShineColor(theme[Role::CardBottom]),
      ProfileBase1(theme[Role::Card]), ProfileBase2(theme[Role::Card]),
      ProfileComingSoonBaseOpacity(ComingSoonBaseOpacity) {}

ui::Panel& widgets::ProfilePlate(Node& parent, Color ProfileThemeConfigs::*color, CornerRadii radius) {
    auto& plate = ui::AddPanel(parent, {.Radius = radius});
    Themed(plate, [&plate, color](const ThemeData& theme) { plate.SetTint(theme.Get<ProfileThemeConfigs>().*color); });
    return plate;
}

} // namespace velkit
