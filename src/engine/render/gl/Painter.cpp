#include "engine/render/gl/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine::gl {
namespace {

/// The buffers that meshes need are large; they are given back after this many frames without any.
constexpr int FramesToKeepTargets = 600;

void Switch(GLenum feature, bool on) {
    if (on) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T> void Stream(GLenum target, const FrameList<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

Vec4 Unpack(PackedColor color) {
    return Vec4(color[0], color[1], color[2], color[3]) / 255.0f;
}

bool IsLit(const Batch& batch) {
    return batch.Paint.Kind == Shading::Lit;
}

PixelRect WholeOf(const Frame& frame) {
    return {0, 0, frame.Width, frame.Height};
}

constexpr int Step = 128;
/// The most pixels multisampled at once. A multisampled pixel takes 36 bytes with its depth and its resolved copy
/// (so 3.4 MiB here), and a popup over a board may have lit meshes over most of the frame: a larger area is painted
/// in bands of rows. A popup's emblem, up to 384 by 256 pixels, is painted in one.
constexpr int64_t MostMultisampledPixels = 3 << 15;

/// Offscreen targets grow in steps, and never past the frame.
int RoomFor(int pixels, int most) {
    return std::min((pixels + Step - 1) / Step * Step, most);
}

void FlipRows(Bitmap& bitmap) {
    const ptrdiff_t stride = bitmap.Width * 4;
    for (int y = 0; y < bitmap.Height / 2; ++y) {
        const auto row = bitmap.Pixels.begin() + y * stride;
        std::swap_ranges(row, row + stride, bitmap.Pixels.end() - (y + 1) * stride);
    }
}

} // namespace

Painter::Painter() {
    BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, Extra));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void Painter::PaintWindow(const Frame& frame) {
    // The window's first picture is painted with the starter, and each after it compiles one of the programs that
    // it stood in for.
    _ownProgramsToCompile = std::exchange(_hasPaintedWindow, true) ? 1 : 0;
    _forced = Programs::Own;
    Prepare(frame);
    if (const auto lit = frame.LitArea()) {
        _framesWithoutMeshes = 0;
        PaintWithMeshes(frame, *lit, 0);
        return;
    }
    if (_framesWithoutMeshes < FramesToKeepTargets) {
        ++_framesWithoutMeshes;
    } else {
        _plain.Release();
        _multisampled.Release();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Paint(frame, WholeOf(frame), false);
}

Bitmap Painter::PaintBitmap(const Frame& frame, Programs programs) {
    _ownProgramsToCompile = ShadingCount;
    _forced = programs;
    Prepare(frame);
    RenderTarget picture(RenderTarget::Kind::Plain);
    picture.Bind(frame.Width, frame.Height);
    if (const auto lit = frame.LitArea()) {
        PaintWithMeshes(frame, *lit, picture.Id());
    } else {
        Paint(frame, WholeOf(frame), false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Id());
    Bitmap bitmap{frame.Width, frame.Height, std::vector<uint8_t>(static_cast<size_t>(frame.Width * frame.Height) * 4)};
    glReadPixels(0, 0, frame.Width, frame.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    picture.Release();
    _forced = Programs::Own;
    FlipRows(bitmap);
    return bitmap;
}

bool Painter::HoldsStarter() const {
    return _starter.Id != 0;
}

void Painter::Prepare(const Frame& frame) {
    ReleaseStarterOnceStoodIn();
    _textures.Sweep();
    Stream(GL_ARRAY_BUFFER, frame.Vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, frame.Indices);
}

void Painter::PaintWithMeshes(const Frame& frame, const PixelRect& lit, unsigned framebuffer) {
    // Painting the frame without its meshes and then multisampling only their area takes less memory than
    // multisampling everything, and less time unless the area is most of the frame.
    const PixelRect whole = WholeOf(frame);
    const bool isSmall = int64_t{lit.Width()} * lit.Height() * 4 < int64_t{whole.Width()} * whole.Height() * 3;
    const PixelRect area = isSmall ? lit : whole;
    if (isSmall) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        Paint(frame, whole, false);
    }
    const auto rowsAtMost = [](int width) {
        return std::max(static_cast<int>(MostMultisampledPixels / width / Step * Step), Step);
    };
    int width = RoomFor(area.Width(), whole.Width());
    int height = std::min(RoomFor(area.Height(), whole.Height()), rowsAtMost(width));
    // A wider target that is already as tall as its width allows paints in bands of its own rows, rather than a
    // narrower and taller one being made beside it whenever the lit area changes its width.
    const int kept = _multisampled.Width();
    if (kept > width && _multisampled.Height() == rowsAtMost(kept) && _multisampled.Height() < height) {
        width = kept;
        height = _multisampled.Height();
    }
    for (int bottom = area.Bottom; bottom < area.Top; bottom += height) {
        const PixelRect band{area.Left, bottom, area.Right, std::min(bottom + height, area.Top)};
        _multisampled.Bind(width, height);
        Paint(frame, band, true);
        _plain.Bind(width, height);
        _multisampled.CopyTo(_plain.Id(), band.Width(), band.Height());
        _plain.CopyTo(framebuffer, band.Width(), band.Height(), band.Left, band.Bottom);
    }
}

void Painter::Paint(const Frame& frame, const PixelRect& area, bool withMeshes) {
    const Vec4 background = Unpack(frame.Background);
    glViewport(-area.Left, -area.Bottom, frame.Width, frame.Height);
    glClearColor(background.x, background.y, background.z, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    for (const Pass& pass : frame.Passes) {
        const auto batches = std::span(frame.Batches).subspan(pass.FirstBatch, pass.BatchCount);
        if (withMeshes && std::ranges::any_of(batches, IsLit)) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const Batch& batch : batches) {
            if (withMeshes || !IsLit(batch)) {
                PaintBatch(batch, pass, area);
            }
        }
        glDisable(GL_SCISSOR_TEST);
    }
}

void Painter::PaintBatch(const Batch& batch, const Pass& pass, const PixelRect& area) {
    const PixelRect clip = batch.Clip.Intersection(area);
    if (clip.IsEmpty()) {
        return;
    }
    const Surface& surface = batch.Paint;
    const bool lit = surface.Kind == Shading::Lit;
    const Program& program = UseProgram(batch);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &pass.ViewProjection[0][0]);
    glUniform1f(program.PixelsPerUnit, pass.PixelsPerUnit);

    // Pixels are counted from the area's corner, and masks are placed by them.
    if (const PixelMask& mask = batch.Mask; mask.Enabled) {
        glUniform4f(program.MaskRect, mask.Center.x - static_cast<float>(area.Left),
                    mask.Center.y - static_cast<float>(area.Bottom), mask.HalfSize.x, mask.HalfSize.y);
        glUniform3f(program.MaskShape, mask.Radius, mask.EdgeWidth, mask.Inverse ? 1.0f : 0.0f);
    }
    if (lit) {
        const Vec4 emission = Unpack(surface.Emission);
        glUniform3f(program.Emission, emission.x, emission.y, emission.z);
        _textures.Bind(1, surface.EmissionPicture);
    }
    const bool starts = &program == &_starter;
    if (lit || surface.Picture) {
        glUniform2f(program.UvScale, 1, _textures.Bind(0, surface.Picture));
    } else if (starts) {
        glUniform2f(program.UvScale, 1, 1);
    }

    // The starter blends even the opaque, which changes no pixel, to be drawn in one way only.
    Switch(GL_BLEND, !surface.Opaque || batch.Mask.Enabled || starts);
    Switch(GL_DEPTH_TEST, lit);
    Switch(GL_CULL_FACE, lit);
    glScissor(clip.Left - area.Left, clip.Bottom - area.Bottom, clip.Width(), clip.Height());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
}

void Painter::ReleaseStarterOnceStoodIn() {
    const auto hasOwn = [this](Shading kind) { return _programs[static_cast<int>(kind)][0].Id != 0; };
    if (_starter.Id != 0 && _forced == Programs::Own && hasOwn(Shading::Solid) && hasOwn(Shading::Rounded) &&
        hasOwn(Shading::Textured)) {
        glDeleteProgram(_starter.Id);
        _starter = {};
    }
}

const Program& Painter::UseProgram(const Batch& batch) {
    const Shading kind = batch.Paint.Kind;
    Program& program = _programs[static_cast<int>(kind)][batch.Mask.Enabled ? 1 : 0];
    const bool canStandIn =
        !batch.Mask.Enabled && (kind == Shading::Solid || kind == Shading::Rounded || kind == Shading::Textured);
    if (canStandIn && (_forced == Programs::Starter || (program.Id == 0 && _ownProgramsToCompile == 0))) {
        if (_starter.Id == 0) {
            _starter = CompileStarterProgram();
        }
        glUseProgram(_starter.Id);
        glUniform1i(_starter.Shading, static_cast<int>(kind));
        return _starter;
    }
    if (program.Id == 0) {
        program = CompileProgram(kind, batch.Mask.Enabled);
        _ownProgramsToCompile -= canStandIn ? 1 : 0;
        ReleaseStarterOnceStoodIn();
    }
    glUseProgram(program.Id);
    return program;
}

} // namespace engine::gl
