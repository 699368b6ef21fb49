#pragma once

#include "engine/render/Paint.h"
#include "engine/ui/Placeable.h"

namespace engine::ui {

struct CutoutOptions {
    float Radius = 1e6f;
    /// The edge fades over this distance to either side.
    float Softness = 16;
};

/// A soft-edged hole in another node and its subtree. Place, size and scale it like any node; there
/// is no hole while it is hidden. Touches do not pass through it.
class Cutout : public Placeable<Cutout> {
public:
    void CutInto(Node& target);
    const CutoutOptions& Options() const { return _options; }
    void SetOptions(const CutoutOptions& options);

    /// In the cutout's own space.
    SoftMask Mask() const;

private:
    CutoutOptions _options;
};

Cutout& AddCutout(engine::Node& parent, Node& target, const CutoutOptions& options = {});

} // namespace engine::ui
