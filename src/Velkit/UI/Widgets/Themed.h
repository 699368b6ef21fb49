#pragma once

#include "Velkit/Theme/IThemeState.h"
#include "Velkit/Theme/ThemeData.h"
#include "engine/ui/Graphic.h"

namespace velkit {

using ThemePainter = std::function<void(const ThemeData&)>;

/// Paints its node in the current theme whenever the node is shown or the theme changes.
class ThemeFollower : public Component, public IThemeState {
public:
    explicit ThemeFollower(ThemePainter painter = {}) : _painter(std::move(painter)) {}

    void ApplyTheme(ThemeType theme) override;
    /// Paints in the current theme now.
    void Repaint();

protected:
    virtual void Paint(const ThemeData& theme) { _painter(theme); }

    void OnEnable() override;
    void OnDisable() override;

private:
    ThemePainter _painter;
};

namespace widgets {

/// Runs `painter` now and for every later theme. It may capture `node` and its descendants by reference.
ThemeFollower& Themed(Node& node, ThemePainter painter);

/// Keeps a graphic in the theme's colour for `role`. Calling it again changes the role.
void SetRole(ui::Graphic& graphic, Role role);

/// `SetRole` for use in a chain: `Tinted(ui::AddImage(row, "common/star_empty"), Role::Faint).Size(96)`.
template <class Graphic> Graphic& Tinted(Graphic& graphic, Role role) {
    SetRole(graphic, role);
    return graphic;
}

} // namespace widgets
} // namespace velkit
