/*
 * Keeps nodes coloured by the current theme. A follower paints on enabling, then hears of theme
 * changes until it is disabled.
 */
#include "Velkit/UI/Widgets/Themed.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace velkit {
namespace {

class RoleTint : public ThemeFollower {
public:
    Role ColorRole = Role::Text;

protected:
    void Paint(const ThemeData& theme) override { static_cast<ui::Graphic&>(GetNode()).SetTint(theme[ColorRole]); }
};

} // namespace

void ThemeFollower::ApplyTheme(ThemeType theme) {
    Paint(Systems().ThemeSystem().GetThemeProperty(theme));
}

void ThemeFollower::Repaint() {
    Paint(CurrentThemeData());
}

void ThemeFollower::OnEnable() {
    // Themes changed while the node was disabled were not heard, so it repaints before subscribing
    // again.
    Repaint();
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
}

void ThemeFollower::OnDisable() {
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
}

ThemeFollower& widgets::Themed(Node& node, ThemePainter painter) {
    auto& follower = node.Add<ThemeFollower>(std::move(painter));
    follower.Repaint();
    return follower;
}

void widgets::SetRole(ui::Graphic& graphic, Role role) {
    auto& tint = graphic.GetOrAdd<RoleTint>();
    // Paint reads the role, so it is set before the repaint; the graphic's existing tint is reused
    // when there is one.
    tint.ColorRole = role;
    tint.Repaint();
}

} // namespace velkit
