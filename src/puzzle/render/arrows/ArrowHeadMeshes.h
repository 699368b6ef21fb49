#pragma once

#include "engine/render/Mesh.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

/// The meshes that all pipe heads share. They point along -z from the end of the pipe.
struct ArrowHeadMeshes {
    ArrowHeadMeshes();

    std::shared_ptr<const Mesh> Normal;
    std::shared_ptr<const Mesh> Zap;
};

} // namespace puzzle
