#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Frame.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStore.h"

namespace engine::gl {

/// Which programs paint a picture: each kind's own, or the starter wherever it can stand in for them.
enum class Programs { Own, Starter };

/// Turns frames into pixels with the current GL ES 3 context, which owns all that it creates.
class Painter {
public:
    Painter();

    /// Paints into the window's back buffer.
    void PaintWindow(const Frame& frame);
    Bitmap PaintBitmap(const Frame& frame, Programs programs = Programs::Own);
    /// Whether the starter is compiled. It is let go once the kinds it stands in for have their own programs, since
    /// the driver keeps what it compiled for each program (about a MiB), and compiled again if a picture asks for it.
    bool HoldsStarter() const;

private:
    /// Sends what every painting of the frame shares.
    void Prepare(const Frame& frame);
    /// Paints the whole frame into a framebuffer the frame's size, multisampling only where its lit meshes are.
    void PaintWithMeshes(const Frame& frame, const PixelRect& lit, unsigned framebuffer);
    /// Paints what the frame shows within `area` into the bound framebuffer, whose bottom left it is.
    void Paint(const Frame& frame, const PixelRect& area, bool withMeshes);
    void PaintBatch(const Batch& batch, const Pass& pass, const PixelRect& area);
    const Program& UseProgram(const Batch& batch);
    void ReleaseStarterOnceStoodIn();

    Program _programs[ShadingCount][2];
    Program _starter;
    bool _hasPaintedWindow = false;
    /// How many more of the kinds that the starter can paint may have their own programs compiled in this picture.
    int _ownProgramsToCompile = 0;
    Programs _forced = Programs::Own;
    TextureStore _textures;
    /// Sized to the lit meshes' area, or to a band of it, whose multisampled pixels are resolved into _plain.
    RenderTarget _plain{RenderTarget::Kind::Plain};
    RenderTarget _multisampled{RenderTarget::Kind::MultisampledWithDepth};
    int _framesWithoutMeshes = 0;
};

} // namespace engine::gl
