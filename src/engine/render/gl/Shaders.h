#pragma once

#include "engine/render/Frame.h"

namespace engine::gl {

/// A linked program and the places of its uniforms.
struct Program {
    unsigned Id = 0;
    int ViewProjection = -1;
    int PixelsPerUnit = -1;
    /// For the pages of the atlases, which the GPU may hold only in part: see TextureStore::Bind.
    int UvScale = -1;
    int MaskRect = -1;
    int MaskShape = -1;
    int Emission = -1;
    /// The starter's: which kind of surface it paints.
    int Shading = -1;
};

/// Throws when the driver refuses it.
Program CompileProgram(Shading kind, bool masked);
/// One program for unmasked Solid, Rounded and Textured surfaces, the same to the pixel as theirs, and slower. A
/// software driver pays for each program it compiles, and for each the first time it draws with it: the first
/// picture, which is made of these three kinds, is painted sooner with this one alone.
Program CompileStarterProgram();

} // namespace engine::gl
