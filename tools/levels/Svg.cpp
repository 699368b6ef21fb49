/*
 * Wraps librsvg and cairo: parses SVG text once and renders it either into a pixel buffer of a
 * chosen size or into a PNG file of the document's own size. Both paths go through Draw, which
 * scales the document to fill the surface it is given. Failures of parsing, sizing, drawing and
 * writing surface as AssetError.
 */
#include "levels/Svg.h"

#include "engine/core/Errors.h"

#include <librsvg/rsvg.h>

namespace levels {
namespace {

using engine::AssetError;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The header holds the handle as a void pointer, which keeps librsvg's types out of the files that
// include it.
RsvgHandle* HandleOf(const std::shared_ptr<void>& handle) {
    return static_cast<RsvgHandle*>(handle.get());
}

void Draw(RsvgHandle* handle, engine::Vec2 size, cairo_surface_t* surface) {
    cairo_t* cairo = cairo_create(surface);
    // The two axes scale separately, so the drawing fills the surface even if its proportions
    // differ. A 20 x 10 document on 120 x 60 pixels is scaled by 6 each way.
    cairo_scale(cairo, cairo_image_surface_get_width(surface) / size.x,
                cairo_image_surface_get_height(surface) / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    const bool isDrawn = rsvg_handle_render_document(handle, cairo, &viewport, nullptr);
    // The context is released and the pixels are flushed before the throw, so a failure leaks
    // nothing, and on success the caller can read the memory directly.
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    if (!isDrawn) {
        throw AssetError("an SVG document cannot be drawn");
    }
}

} // namespace

Svg::Svg(const std::string& text) {
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
    if (!handle) {
        throw AssetError("not an SVG document: " + text.substr(0, 200));
    }
    // Copies of an Svg share this one handle, and the last of them releases it.
    _handle.reset(handle, g_object_unref);
}

engine::Vec2 Svg::Size() const {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(HandleOf(_handle), &width, &height) || width <= 0 || height <= 0) {
        throw AssetError("an SVG document has no width and height");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Bitmap Svg::Stretch(int width, int height) const {
    constexpr std::string_view HardEdges = "* { shape-rendering: crispEdges }";
    // Without this, antialiasing would blend colours along the edges, and PaintOf accepts only
    // exact ones. The style stays on the handle, so it also affects later drawing.
    rsvg_handle_set_stylesheet(HandleOf(_handle), reinterpret_cast<const guint8*>(HardEdges.data()), HardEdges.size(),
                               nullptr);
    Bitmap bitmap{width, std::vector<std::uint32_t>(width * height)};
    // Cairo draws straight into the bitmap's own memory, at four bytes to a pixel and with no
    // padding between rows.
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Pixels.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4),
                          cairo_surface_destroy);
    Draw(HandleOf(_handle), Size(), surface.get());
    return bitmap;
}

void Svg::SavePng(const std::string& path) const {
    const engine::Vec2Int pixels(Size());
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.x, pixels.y), cairo_surface_destroy);
    Draw(HandleOf(_handle), Size(), surface.get());
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw AssetError("cannot write " + path);
    }
}

} // namespace levels
