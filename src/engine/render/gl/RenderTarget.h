#pragma once

namespace engine::gl {

/// An offscreen framebuffer. It takes memory only between Bind and Release.
class RenderTarget {
public:
    enum class Kind { Plain, MultisampledWithDepth };

    explicit RenderTarget(Kind kind) : _kind(kind) {}

    /// Makes it the framebuffer that is drawn to and read from, at least this large. One that is larger is kept
    /// unless it is over four times the area, so that a changing size seldom makes a new one.
    void Bind(int width, int height);
    /// Copies its bottom left `width` by `height` pixels to another framebuffer, there with their bottom left at
    /// (x, y); 0 is the window. A multisampled one can only copy to the same place.
    void CopyTo(unsigned framebuffer, int width, int height, int x = 0, int y = 0) const;
    void Release();

    unsigned Id() const { return _framebuffer; }
    /// The size it has, 0 by 0 when released.
    int Width() const { return _width; }
    int Height() const { return _height; }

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
