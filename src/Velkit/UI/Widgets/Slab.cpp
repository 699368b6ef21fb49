/*
 * Stacks shadow, lip, face and optional gloss panels and colours them from a theme surface or a
 * fixed colour scheme. Building creates the layers, paints the look and registers for themes.
 * After that a theme repaints the face and lip only when the look is a surface and no own paint is
 * set. The shadow is tinted separately, by the look given at building.
 */
#include "Velkit/UI/Widgets/Slab.h"

#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {
namespace {

constexpr float ShadowDrop = 12;
constexpr float ShadowBlur = 24;

} // namespace

void Slab::Build(SlabLook look, const SlabShape& shape) {
    _shadowLook = look;
    _lipHeight = shape.Lip;
    _shadow = ui::AddPanel(*this, {.Radius = shape.Radius, .Blur = ShadowBlur})
                  .Stretch({4, shape.Lip + ShadowDrop, 4, -ShadowDrop})
                  .Named("Shadow");
    _shadow->SetShown(shape.Shadow);
    // Face and lip are equally tall, offset by the lip's height. A slab 228 tall with a lip of 12
    // has two panels of 216, the lower one showing 12 units below the face.
    _lip = ui::AddPanel(*this, {.Radius = shape.Radius}).Stretch({0, shape.Lip, 0, 0}).Named("Lip");
    _lip->SetShown(shape.Lip > 0);
    _face = ui::AddPanel(*this, {.Radius = shape.Radius}).Stretch({0, 0, 0, shape.Lip}).Named("Face");
    if (shape.Gloss > 0) {
        const float side = shape.Gloss * 0.52f;
        _gloss = ui::AddPanel(*_face, {.Radius = ui::FullyRound})
                     .Dock(ui::Edge::Top, shape.Gloss, {side, shape.Gloss * 0.36f, side, 0})
                     .Named("Gloss");
    }
    // Painting reaches into the layers, so they must all exist by now.
    SetLook(look);
    widgets::Themed(*this, [this](const ThemeData& theme) { ApplyTheme(theme); });
}

// Drops any colours set through `Paint`, so a caller who wants to keep its own must paint again
// afterwards.
void Slab::SetLook(SlabLook look) {
    _look = look;
    _hasOwnPaint = false;
    if (_gloss) {
        _gloss->SetShown(std::holds_alternative<UIColor>(look));
    }
    if (const auto* color = std::get_if<UIColor>(&look)) {
        PaintScheme(*color);
    } else {
        PaintSurface(std::get<Surface>(look), CurrentThemeData());
    }
}

// Leaves the look, the border and the gloss as they are; the flag keeps the next theme from
// painting over these colours.
void Slab::Paint(Color top, Color bottom, Color lip) {
    _hasOwnPaint = true;
    PaintLayers(top, bottom, lip, lip);
}

void Slab::ApplyTheme(const ThemeData& theme) {
    if (const auto* surface = std::get_if<Surface>(&_look); surface && !_hasOwnPaint) {
        PaintSurface(*surface, theme);
    }
    if (_canApplyTheme) {
        const ThemeMainProperties& main = theme.MainProperties;
        const auto* color = std::get_if<UIColor>(&_shadowLook);
        _shadow->SetTint(color ? main.ButtonThemeConfigs.ButtonsThemeData.At(*color).ShadowColor : main.ShadowColor);
    }
}

void Slab::PaintScheme(UIColor color) {
    const ButtonViewData& scheme = BaseButtonConfigs::Of(color);
    PaintLayers(scheme.TopColor.Top, scheme.TopColor.Bottom, scheme.ShadowColor, scheme.ShadowBottom);
    _face->SetBorder({.Width = 3, .Tint = scheme.ShineBottom});
    if (_gloss) {
        _gloss->SetTint(scheme.ShineTop);
    }
}

void Slab::PaintSurface(Surface surface, const ThemeData& theme) {
    // A colour scheme gives the face a border, which would otherwise remain after a switch to a
    // surface.
    _face->SetBorder({});
    switch (surface) {
    case Surface::Card:
        return PaintLayers(theme[Role::Card], theme[Role::CardBottom], theme[Role::CardLip], theme[Role::CardLip]);
    case Surface::Inset:
        return PaintLayers(theme[Role::Inset], theme[Role::Inset], theme[Role::CardLip], theme[Role::CardLip]);
    case Surface::Locked:
        return PaintLayers(theme[Role::Locked], theme[Role::LockedBottom], theme[Role::LockedLip],
                           theme[Role::LockedLip]);
    }
}

void Slab::PaintLayers(Color top, Color bottom, Color lip, Color lipBottom) {
    _face->SetGradient({top, bottom});
    _lip->SetGradient({lip, lipBottom});
}

} // namespace velkit
