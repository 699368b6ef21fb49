#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Frame.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStore.h"

namespace engine::gl {

/// Turns frames into pixels with the current GL ES 3 context, which owns all that it creates.
class Painter {
public:
    Painter();

    /// Paints into the window's back buffer.
    void PaintWindow(const Frame& frame);
    Bitmap PaintBitmap(const Frame& frame);

private:
    /// Leaves the picture in _plain.
    void PaintOffscreen(const Frame& frame);
    void Paint(const Frame& frame);
    void PaintBatch(const Batch& batch, const Pass& pass);
    const Program& UseProgram(const Batch& batch);

    Program _programs[ShadingCount][2];
    TextureStore _textures;
    RenderTarget _plain{RenderTarget::Kind::Plain};
    RenderTarget _multisampled{RenderTarget::Kind::MultisampledWithDepth};
    int _framesWithoutMeshes = 0;
};

} // namespace engine::gl
