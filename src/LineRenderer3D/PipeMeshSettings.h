#pragma once

#include "engine/core/Record.h"

namespace Ostrel::LineRenderer3D {

/// The shape and tessellation of a tube. A loop is one ring of vertices around the path.
struct PipeMeshSettings {
    float radius = 0.25f;
    /// The first and last vertex of a loop coincide, to carry the texture's seam.
    int nVertexPerLoop = 10;
    // Carried with the settings; no generator reads these three.
    float loopsPerUnitLength = 0;
    float maxLoopDistance = 0;
    int minLoopsPerSegment = 1;
    /// Loops at each interior point of the path.
    int nCornerLoops = 1;
    /// Texture v for each unit of length.
    float lengthToUV = 0.01f;
    /// Degrees by which the facets of a flat-shaded tube are turned.
    float angleOffset = 0;

    RECORD_FIELDS(radius, nVertexPerLoop, loopsPerUnitLength, maxLoopDistance, minLoopsPerSegment, nCornerLoops,
                  lengthToUV, angleOffset);
};

/// The part of the settings that an owner switches together with the tube's material.
struct PipeMeshData {
    int NVertexPerLoop = 10;
    float LengthToUV = 0.01f;

    RECORD_FIELDS(NVertexPerLoop, LengthToUV);
};

} // namespace Ostrel::LineRenderer3D
