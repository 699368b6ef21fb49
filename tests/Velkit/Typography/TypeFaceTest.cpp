/*
 * Checks how a type face turns a font style and a stroke into a text effect. The first test builds
 * a face by hand to show replacement and fallback within a variant; the second loads the shipped
 * faces and checks them against the preset library, so the configuration and the library can't
 * drift apart unnoticed.
 */
#include "Velkit/Typography/TypeFace.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Typography/FontMaterialPresetLibrary.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using TypeFaceTest = EngineTest;

// Sets only a kind and a tint. The width of 0.095 expected in the cases below is not given here.
StrokeMaterialData Outline(FontStroke stroke, Color tint) {
    return {stroke, {StrokeKind::Outline, tint}};
}

TEST_F(TypeFaceTest, EachVariantHasItsOwnStrokesAndFallsBackOnItsFirst) {
    TypeFace face;
    face.FontVariants.resize(2);
    FontVariant& regular = face.FontVariants[0];
    regular.FontStyle = FontType::Regular;
    // The first entry doubles as the fallback. Here it is an empty look, so a missing stroke gives
    // plain text, whereas the bold variant falls back on a black shadow.
    regular.SetStrokeMaterials({{FontStroke::None, {}}, Outline(FontStroke::BlackStroke, colors::White)});
    FontVariant& bold = face.FontVariants[1];
    bold.FontStyle = FontType::ExtraBold;
    bold.SetStrokeMaterials({{FontStroke::BlackSDF, {StrokeKind::Shadow, colors::Black}},
                             Outline(FontStroke::BlackStroke, colors::White),
                             Outline(FontStroke::BlackStroke, colors::Black)});

    const struct {
        FontType Style;
        FontStroke Stroke;
        TextEffect Material;
    } cases[] = {
        {FontType::Regular, FontStroke::BlackStroke, TextEffect::Outline(colors::White, 0.095f)},
        // A later entry for a stroke replaces the earlier one.
        {FontType::ExtraBold, FontStroke::BlackStroke, TextEffect::Outline(colors::Black, 0.095f)},
        // A stroke that a variant lacks takes its first entry's look.
        {FontType::ExtraBold, FontStroke::DarkRedStroke, TextEffect::Shadow(colors::Black)},
        {FontType::Regular, FontStroke::DarkRedStroke, TextEffect{}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(NameOf(each.Style) + " " + NameOf(each.Stroke));
        EXPECT_EQ(face.GetTextVisualData(each.Style, each.Stroke).Material, each.Material);
    }
}

TEST_F(TypeFaceTest, EveryShippedVariantGivesEachStrokeTheLookTheLibraryKnowsItBy) {
    const auto& library = FontMaterialPresetLibrary::Instance();
    auto faces = LoadConfig<std::vector<TypeFace>>("TypeFaces");
    for (TypeFace& face : faces) {
        // The strokes have to be loaded before the variants below are asked for a material.
        face.LoadStrokeMaterials();
        for (const FontVariant& variant : face.FontVariants) {
            for (const FontStroke stroke : EnumValues<FontStroke>()) {
                // Goes from stroke to material and back. Two strokes with the same look in one
                // variant would fail, and so would a missing stroke, because it borrows the first
                // entry's look and comes back as that stroke.
                EXPECT_EQ(library.GetFontStroke(variant.GetMaterial(stroke)), stroke) << NameOf(stroke);
            }
        }
    }
}

} // namespace
} // namespace velkit
