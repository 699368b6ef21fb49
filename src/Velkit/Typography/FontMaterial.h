#pragma once

#include "Velkit/Typography/FontStroke.h"
#include "engine/text/TextStyle.h"

namespace velkit {

NAMED_ENUM(StrokeKind, None, Outline, Raised, Shadow, Engraved);

/// The look that a stroke gives letters.
struct FontMaterial {
    StrokeKind Kind = StrokeKind::None;
    Color Tint;
    /// Of an outline, in ems.
    float Width = 0.095f;

    TextEffect Effect() const;

    RECORD_FIELDS(Kind, Tint, Width);
};

struct StrokeMaterialData {
    FontStroke Stroke = FontStroke::None;
    FontMaterial Material;

    RECORD_FIELDS(Stroke, Material);
};

/// A set of strokes, from assets/config/<name>.json.
std::vector<StrokeMaterialData> LoadStrokeMaterials(const std::string& name);

} // namespace velkit
