#pragma once

namespace engine::gl {

/// An offscreen framebuffer. It takes memory only between Bind and Release.
class RenderTarget {
public:
    enum class Kind { Plain, MultisampledWithDepth };

    explicit RenderTarget(Kind kind) : _kind(kind) {}

    /// Makes it the framebuffer that is drawn to and read from, at this size.
    void Bind(int width, int height);
    /// Copies its pixels to another framebuffer of the same size; 0 is the window.
    void CopyTo(unsigned framebuffer) const;
    void Release();

    unsigned Id() const { return _framebuffer; }

private:
    void Attach(unsigned& renderbuffer, unsigned format, unsigned attachment) const;

    Kind _kind;
    int _width = 0;
    int _height = 0;
    int _samples = 0;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
};

} // namespace engine::gl
