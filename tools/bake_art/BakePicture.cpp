/*
 * Turns one SVG into a single file of raster copies, from the largest down to thumbnails, for the
 * game to choose from. The SVG is opened and its size read first, since the stretch margins are
 * checked against that size and every scale is derived from it. Each copy is then drawn, turned
 * into RGBA bytes and compressed, while the header gathers its size, offset and byte count. The
 * file is written last, once the header is complete. Any failure is thrown as an exception before
 * the target is replaced.
 */
#include "BakePicture.h"

#include "engine/render/ArtFile.h"

#include <librsvg/rsvg.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

namespace fs = std::filesystem;
namespace artfile = engine::artfile;

// One over the square root of two: each level has about half the pixels of the one before, and two
// steps halve the side.
constexpr double LevelStep = 0.70710678;
constexpr int SmallestSide = 10;
constexpr int CompressionLevel = 3;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

[[noreturn]] void Fail(GError* error) {
    // The message is copied out first, because clearing the error frees it.
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Svg Open(const fs::path& source) {
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_file(source.c_str(), &error), g_object_unref);
    if (!svg) {
        Fail(error);
    }
    return svg;
}

void ReadSize(RsvgHandle& svg, artfile::Header& header) {
    double width = 0;
    double height = 0;
    // This fails where the width or height is missing or is a percentage; the viewBox then gives
    // the size.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(&svg, &width, &height)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(&svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : 0;
        height = hasViewBox ? viewBox.height : 0;
    }
    if (width < 1 || height < 1) {
        throw std::runtime_error("needs a width and a height, or a viewBox");
    }
    header.Width = static_cast<float>(width);
    header.Height = static_cast<float>(height);
}

/// data-slice holds one margin for all sides, two (across, down), or four (left, top, right, bottom).
void ReadBorder(const fs::path& source, artfile::Header& header) {
    std::ostringstream contents;
    contents << std::ifstream(source).rdbuf();
    const std::string text = contents.str();
    const std::string attribute = "data-slice=";
    const size_t found = text.find(attribute);
    if (found == std::string::npos) {
        return;
    }

    // The extra 1 skips the opening quote. Reading stops at the first thing that is no number,
    // normally the closing quote, so margins are parted by spaces.
    std::istringstream value(text.substr(found + attribute.size() + 1, 80));
    std::vector<float> margins;
    for (float margin = 0; value >> margin;) {
        margins.push_back(margin);
    }
    if (margins.size() != 1 && margins.size() != 2 && margins.size() != 4) {
        throw std::runtime_error("data-slice takes one, two or four numbers");
    }
    float* border = header.Border;
    for (size_t side = 0; side < 4; ++side) {
        // The remainder repeats short lists: "12 6" gives left 12, top 6, right 12, bottom 6.
        border[side] = margins[side % margins.size()];
    }
    // Opposite margins may meet, leaving no middle, but may not overlap.
    if (std::ranges::min(margins) < 0 || border[0] + border[2] > header.Width ||
        border[1] + border[3] > header.Height) {
        throw std::runtime_error("data-slice does not fit the picture");
    }
}

/// Small pictures are often shown larger than they were drawn; large ones hardly ever.
double LargestScale(double side) {
    // Before the cap below, a side of 320 starts at 640 pixels, but one of 321 at 321.
    double scale = side <= 320 ? 2.0 : 1.0;
    while (side * scale > artfile::MaxSide) {
        scale *= LevelStep;
    }
    return scale;
}

std::vector<uint8_t> Rasterise(RsvgHandle& svg, const artfile::Header& header, const artfile::Level& level) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, level.Width, level.Height),
                          cairo_surface_destroy);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    // Each axis has its own scale, as width and height were rounded separately; the picture so
    // fills the level to its edges.
    cairo_scale(canvas.get(), level.Width / double{header.Width}, level.Height / double{header.Height});
    const RsvgRectangle viewport{0, 0, header.Width, header.Height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&svg, canvas.get(), &viewport, &error)) {
        Fail(error);
    }
    // Cairo may hold back drawing until the flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());

    // Cairo's pixels are premultiplied already, and its 32-bit rows have no padding.
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<uint8_t> rgba(static_cast<size_t>(level.Width * level.Height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4, ++argb) {
        // Shifting the whole word gives the same byte order on any processor: 0x80402010 becomes
        // 40 20 10 80.
        rgba[i] = static_cast<uint8_t>(*argb >> 16);
        rgba[i + 1] = static_cast<uint8_t>(*argb >> 8);
        rgba[i + 2] = static_cast<uint8_t>(*argb);
        rgba[i + 3] = static_cast<uint8_t>(*argb >> 24);
    }
    return rgba;
}

std::string Compress(const std::vector<uint8_t>& pixels) {
    // Room for the worst case, cut to the real size afterwards.
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    const size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), CompressionLevel);
    if (ZSTD_isError(size)) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    packed.resize(size);
    return packed;
}

/// Written aside and renamed, so that an interrupted build leaves nothing that looks up to date.
void Write(const fs::path& target, const artfile::Header& header, const std::string& levels) {
    const fs::path partial = target.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file << levels;
    // Closed before the check, so that an error in flushing the last bytes is noticed too.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, target);
}

} // namespace

void BakePicture(const fs::path& source, const fs::path& target) {
    const Svg svg = Open(source);
    artfile::Header header;
    ReadSize(*svg, header);
    ReadBorder(source, header);

    std::string levels;
    const double side = std::max(header.Width, header.Height);
    double scale = LargestScale(side);
    // Runs at least once, so even a tiny picture gets a level. A side of 100 goes 200, 141, 100,
    // 71 and on to about 12, unless a cap steps in; the next, under 9, is too small.
    do {
        artfile::Level& level = header.Levels[header.LevelCount++];
        // The short side of a long, thin picture could round to 0, which leaves nothing to draw
        // on.
        level.Width = std::max(1, static_cast<int>(std::lround(header.Width * scale)));
        level.Height = std::max(1, static_cast<int>(std::lround(header.Height * scale)));
        const std::string packed = Compress(Rasterise(*svg, header, level));
        // Counted from the start of the file, so it must be taken before this level's bytes are
        // appended.
        level.Offset = static_cast<uint32_t>(sizeof(header) + levels.size());
        level.ByteCount = static_cast<uint32_t>(packed.size());
        levels += packed;
        scale *= LevelStep;
    } while (side * scale >= SmallestSide && header.LevelCount < artfile::MaxLevels);

    Write(target, header, levels);
}

} // namespace bake
