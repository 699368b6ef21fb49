#pragma once

#include "Velkit/Kit.h"
#include "Velkit/UI/UIColor.h"
#include "engine/ui/Panel.h"

#include <variant>

namespace velkit {

struct ThemeData;

/// A face whose colours come from the theme.
enum class Surface { Card, Inset, Locked };

using SlabLook = std::variant<Surface, UIColor>;

struct SlabShape {
    float Radius = 64;
    /// How much of the darker base shows below the face.
    float Lip = 18;
    /// The height of the gloss across the top of a coloured face; 0 for none.
    float Gloss = 0;
    bool Shadow = true;
};

/// The shape of every button and card: a rounded face over a darker lip, with a soft shadow.
class Slab : public ui::Placeable<Slab> {
public:
    /// Called once, by whoever made the node.
    void Build(SlabLook look, const SlabShape& shape);

    void SetLook(SlabLook look);
    SlabLook Look() const { return _look; }
    /// Colours of the caller's own, which stay whatever the theme.
    void Paint(Color top, Color bottom, Color lip);
    /// When cleared, the shadow stays as it is across themes.
    void SetCanApplyTheme(bool canApplyTheme) { _canApplyTheme = canApplyTheme; }

    /// What is put on the face sinks with it.
    ui::Panel& Face() const { return *_face; }
    ui::Panel& Lip() const { return *_lip; }
    ui::Panel& Shadow() const { return *_shadow; }
    float LipHeight() const { return _lipHeight; }

private:
    void ApplyTheme(const ThemeData& theme);
    void PaintScheme(UIColor color);
    void PaintSurface(Surface surface, const ThemeData& theme);
    void PaintLayers(Color top, Color bottom, Color lip, Color lipBottom);

    Ref<ui::Panel> _shadow;
    Ref<ui::Panel> _lip;
    Ref<ui::Panel> _face;
    Ref<ui::Panel> _gloss;
    SlabLook _look;
    /// The look it was built with, which its shadow keeps.
    SlabLook _shadowLook;
    float _lipHeight = 0;
    bool _hasOwnPaint = false;
    bool _canApplyTheme = true;
};

} // namespace velkit
