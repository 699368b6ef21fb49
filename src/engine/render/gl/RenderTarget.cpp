/*
 * Manages a framebuffer made of renderbuffers, reusing it while it is large enough, not too large
 * and has the wanted sample count. Bind makes or reuses it, CopyTo blits out of it, and Release
 * frees it and resets the sizes that Bind compares against.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/RenderQuality.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <stdexcept>

namespace engine::gl {
namespace {

/// Every GL ES 3 driver offers this many.
constexpr int MostSamples = 4;

} // namespace

void RenderTarget::Bind(int width, int height) {
    const int samples = _kind == Kind::Plain ? 0 : std::clamp(RenderQuality::Active().MeshSamples, 0, MostSamples);
    const bool fits = width <= _width && height <= _height && samples == _samples;
    // A 512 by 512 target is kept for 256 by 256, exactly a quarter of its area, but remade for
    // 256 by 255. The 64-bit product keeps the factor of four from overflowing.
    if (fits && _framebuffer != 0 &&
        static_cast<int64_t>(width) * height * 4 >= static_cast<int64_t>(_width) * _height) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        return;
    }
    Release();
    _width = width;
    _height = height;
    _samples = samples;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (_kind == Kind::MultisampledWithDepth) {
        Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Releasing first sets the size back to zero, so a later Bind starts afresh.
        Release();
        throw std::runtime_error("The graphics driver cannot make a framebuffer of this size");
    }
}

void RenderTarget::CopyTo(unsigned framebuffer, int width, int height, int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the destination bound for both reading and drawing, not this target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::Release() {
    if (_framebuffer == 0) {
        return;
    }
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    // A plain target has no depth buffer; GL ignores the name 0.
    glDeleteRenderbuffers(1, &_depth);
    *this = RenderTarget(_kind);
}

void RenderTarget::Attach(unsigned& renderbuffer, unsigned format, unsigned attachment) const {
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace engine::gl
