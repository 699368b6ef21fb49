#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Pixels for the GPU, written piece by piece. Needs no GL context: writes wait until a frame is
/// drawn, and are then forgotten. Hold it in a shared_ptr; it starts blank.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        /// Four bytes a pixel, premultiplied.
        Rgba,
        /// One byte a pixel: 128 on a glyph's edge, more inside, less outside.
        Distance,
    };
    enum class Sampling { Clamped, RepeatedWithMipmaps };

    /// A rectangle of pixels that has not reached the GPU yet.
    struct Patch {
        int X, Y, Width, Height;
        std::vector<uint8_t> Pixels;
    };

    Texture(int width, int height, Format format, Sampling sampling = Sampling::Clamped);

    /// Rows run from the top, tightly packed; (0, 0) and uv (0, 0) are the top left corner.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format PixelFormat() const { return _format; }
    Sampling SamplingMode() const { return _sampling; }
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    /// The rows above the lowest write so far; a page that fills from the top needs no more on the GPU.
    int RowsWritten() const { return _rowsWritten; }
    bool HasPatches() const { return !_patches.empty(); }
    /// For the back end: the writes since the last call.
    std::vector<Patch> TakePatches();

private:
    int _width;
    int _height;
    Format _format;
    Sampling _sampling;
    int _rowsWritten = 0;
    std::vector<Patch> _patches;
};

} // namespace engine
