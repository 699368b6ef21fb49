/*
 * Shapes letters with HarfBuzz and takes glyph outlines from FreeType, both out of the same font
 * file. The constructor opens just the HarfBuzz side, which serves Has, Shape and Box; the first
 * call to Outline opens the FreeType side. Field joins the two: contours from Outline, the area
 * from Box and the growth from ThickeningTexels. The thickening enters shaping, area and field
 * alike, so the grown strokes have room both in the line and in the texture.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Errors.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace engine {
namespace {

template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle h) { Release(h); })>;

/// Turns a glyph's outline into straight edges, in texels.
struct Flattener {
    // FreeType gives outlines in 26.6 fixed point, so a coordinate of 96 is 1.5 texels at the
    // pixel size set in OpenOutlines.
    static constexpr float TexelsPerUnit = 1.0f / 64;
    static constexpr float TexelsPerEdge = 1.5f;

    std::vector<OutlineEdge> Edges;
    OutlinePoint Pen;

    static OutlinePoint ToPoint(const FT_Vector* v) {
        return {static_cast<float>(v->x) * TexelsPerUnit, static_cast<float>(v->y) * TexelsPerUnit};
    }

    static OutlinePoint Mix(OutlinePoint a, OutlinePoint b, float t) {
        return {std::lerp(a.X, b.X, t), std::lerp(a.Y, b.Y, t)};
    }

    void LineTo(OutlinePoint to) {
        Edges.push_back({Pen, to});
        Pen = to;
    }

    // Cuts the cubic curve from Pen to d into edges by the length of its chord: 9 texels give 6
    // edges. At least two are made, so a curve whose ends lie close together does not collapse
    // into its chord.
    void CurveTo(OutlinePoint b, OutlinePoint c, OutlinePoint d) {
        const OutlinePoint a = Pen;
        const float span = std::hypot(d.X - a.X, d.Y - a.Y);
        const int steps = std::clamp(static_cast<int>(span / TexelsPerEdge), 2, 12);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const OutlinePoint middle = Mix(b, c, t);
            LineTo(Mix(Mix(Mix(a, b, t), middle, t), Mix(middle, Mix(c, d, t), t), t));
        }
        LineTo(d);
    }
};

std::vector<OutlineEdge> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    FT_Outline_Funcs walk{};
    // Starts a contour without adding an edge; FreeType itself sends the segment that closes the
    // contour before.
    walk.move_to = [](Point to, void* user) {
        static_cast<Flattener*>(user)->Pen = Flattener::ToPoint(to);
        return 0;
    };
    walk.line_to = [](Point to, void* user) {
        static_cast<Flattener*>(user)->LineTo(Flattener::ToPoint(to));
        return 0;
    };
    walk.conic_to = [](Point control, Point to, void* user) {
        auto& flattener = *static_cast<Flattener*>(user);
        const auto pull = Flattener::ToPoint(control);
        const auto end = Flattener::ToPoint(to);
        // Raises the quadratic curve to the same curve in cubic form, whose control points lie two
        // thirds of the way from each end to the single one.
        flattener.CurveTo(Flattener::Mix(flattener.Pen, pull, 2.0f / 3), Flattener::Mix(end, pull, 2.0f / 3), end);
        return 0;
    };
    walk.cubic_to = [](Point first, Point second, Point to, void* user) {
        static_cast<Flattener*>(user)->CurveTo(Flattener::ToPoint(first), Flattener::ToPoint(second),
                                               Flattener::ToPoint(to));
        return 0;
    };
    Flattener flattener;
    FT_Outline_Decompose(&outline, &walk, &flattener);
    return std::move(flattener.Edges);
}

} // namespace

struct FontFace::Backend {
    Owned<hb_font_t*, hb_font_destroy> Shaper;
    float EmsPerUnit = 0;
    Owned<FT_Library, FT_Done_FreeType> Library;
    /// Owned by `Library`.
    FT_Face Outlines = nullptr;

    float ToEms(hb_position_t units) const { return static_cast<float>(units) * EmsPerUnit; }

    void OpenOutlines(const std::string& path) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Handed over before the face is opened, so the throw below still frees it.
        Library.reset(library);
        if (FT_New_Face(library, path.c_str(), 0, &Outlines) != 0) {
            throw AssetError("Cannot read the font " + path);
        }
        FT_Set_Pixel_Sizes(Outlines, 0, DistanceField::TexelsPerEm);
    }
};

FontFace::FontFace(std::string path, float thickening)
    : _path(std::move(path)), _thickening(thickening), _backend(std::make_unique<Backend>()) {
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so these
    // two may go when the constructor ends.
    const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(_path.c_str()));
    const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // HarfBuzz answers a failed open with an empty object and not with null, so a missing file
    // shows as a face without glyphs.
    if (hb_face_get_glyph_count(face.get()) == 0) {
        throw AssetError("The font " + _path + " is missing");
    }
    _backend->Shaper.reset(hb_font_create(face.get()));
    _backend->EmsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t letter) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_backend->Shaper.get(), letter, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view letters) const {
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < letters.size(); ++index) {
        hb_buffer_add(buffer.get(), letters[index], index);
    }
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Named, so that the machine's locale cannot change the shapes.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in what is still unset, here the script, so it has to follow the direction and the
    // language.
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures would hide the difference between the Turkish "fi" and "fı".
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_backend->Shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const auto* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const auto* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The advance grows by two sides and the offset by one, so the stroke stays centred: 0.5
        // ems at a thickening of 0.02 become 0.54. A combining mark with no advance gets no room,
        // or it would push the next letter away.
        const float room = places[i].x_advance == 0 ? 0 : _thickening;
        glyphs.push_back({.Id = infos[i].codepoint,
                          .Letter = infos[i].cluster,
                          .Advance = _backend->ToEms(places[i].x_advance) + 2 * room,
                          .OffsetX = _backend->ToEms(places[i].x_offset) + room,
                          .OffsetY = _backend->ToEms(places[i].y_offset)});
    }
    return glyphs;
}

FieldBox FontFace::Box(std::uint32_t glyph) const {
    hb_glyph_extents_t ink{};
    if (!hb_font_get_glyph_extents(_backend->Shaper.get(), glyph, &ink) || ink.width == 0) {
        return {};
    }
    // A side of -1 is left or bottom, 1 is right or top, and both push outwards. Ink that starts
    // at 0.1 ems, without thickening, gives 6.4 - 12 = -5.6, rounded down to -6.
    const auto texel = [this](hb_position_t units, float side) {
        const float ems = _backend->ToEms(units) + side * _thickening;
        const float texels = ems * DistanceField::TexelsPerEm + side * DistanceField::Reach;
        return static_cast<int>(side < 0 ? std::floor(texels) : std::ceil(texels));
    };
    const int left = texel(ink.x_bearing, -1);
    // HarfBuzz counts the height downwards from the top, so it is negative and the sum is the
    // bottom edge.
    const int bottom = texel(ink.y_bearing + ink.height, -1);
    return {left, bottom, texel(ink.x_bearing + ink.width, 1) - left, texel(ink.y_bearing, 1) - bottom};
}

std::vector<OutlineEdge> FontFace::Outline(std::uint32_t glyph) const {
    if (!_backend->Outlines) {
        _backend->OpenOutlines(_path);
    }
    // Hinting would shift the contours away from the unhinted extents that Box works from.
    if (FT_Load_Glyph(_backend->Outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The next load reuses this glyph slot, so the edges are copied out at once.
    return Flatten(_backend->Outlines->glyph->outline);
}

float FontFace::ThickeningTexels() const {
    return _thickening * DistanceField::TexelsPerEm;
}

DistanceField FontFace::Field(std::uint32_t glyph) const {
    return DistanceField::Of(Outline(glyph), Box(glyph), ThickeningTexels());
}

} // namespace engine
