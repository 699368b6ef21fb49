/*
 * Hands a node the cutout that CanvasRenderer masks it with; a later cutout replaces the earlier
 * one.
 */
#include "engine/ui/Cutout.h"

namespace engine::ui {

void Cutout::CutInto(Node& target) {
    target._cutout = *this;
    RequestRedraw();
}

void Cutout::SetOptions(const CutoutOptions& options) {
    _options = options;
    RequestRedraw();
}

SoftMask Cutout::Mask() const {
    // No more than half the shorter side: the default radius on 200 by 100 becomes 50.
    const float radius = std::min(_options.Radius, std::min(Width(), Height()) / 2);
    return {.Bounds = LocalRect(), .Radius = radius, .Softness = _options.Softness, .Inverse = true};
}

Cutout& AddCutout(engine::Node& parent, Node& target, const CutoutOptions& options) {
    auto& cutout = parent.AddChild<Cutout>("Cutout");
    cutout.SetOptions(options);
    cutout.CutInto(target);
    return cutout;
}

} // namespace engine::ui
