#pragma once

#include "LineRenderer3D/LineRenderer3D.h"

namespace Ostrel::LineRenderer3D {

/// A showcase: fills the tubes it is given with a few fixed paths, and keeps others wriggling.
class Examples final : public Component {
public:
    using Lines = std::vector<Ref<LineRenderer3D>>;

    Lines zigzagLines;
    Lines sharpLines;
    Lines straightLines;
    Lines circleLines;
    Lines jiggleLines;
    float radius = 0.25f;
    int nVertexPerLoop = 10;
    int nCornerLoops = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fill(const Lines& lines, const std::vector<Vec3>& path) const;
};

} // namespace Ostrel::LineRenderer3D
