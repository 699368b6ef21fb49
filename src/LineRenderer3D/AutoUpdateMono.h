#pragma once

#include "LineRenderer3D/LineRenderer3D.h"
#include "engine/scene/Node.h"

namespace Ostrel::LineRenderer3D {

/// Rebuilds the tube on its node every frame, so that its settings can be tried out live.
class AutoUpdateMono final : public Component {
private:
    void OnCreate() override { _line = GetNode().Get<LineRenderer3D>(); }
    void OnUpdate() override { _line->UpdateMesh(); }

    Ref<LineRenderer3D> _line;
};

} // namespace Ostrel::LineRenderer3D
