/*
 * Checks text from letters to texels: which letters the faces cover, where lines break, how text
 * shrinks to fit its box, how tags become looks, and when quads are made. Set puts content, style
 * and box into the fixture's one Block, and later lines go on asking that Block. Distance fields
 * are compared with known depths and then, byte for byte, with a plain computation over all edges.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Paragraph.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TextBlockTest : public EngineTest {
protected:
    TextBlock& Set(std::string content, Vec2 box, const TextStyle& style = {.Size = 100}) {
        Block.SetContent(std::move(content));
        Block.SetStyle(style);
        // Centred on the origin: a box 400 wide runs from -200 to 200.
        Block.SetBox(-box / 2.0f, box);
        return Block;
    }

    /// The lines at a width in ems, joined by bars.
    static std::u32string Lines(std::string_view text, float width, bool evenly = false) {
        const Paragraph paragraph(text, {});
        std::u32string joined;
        for (const auto& line : (evenly ? paragraph.BreakEvenly(width) : paragraph.Break(width)).Each) {
            joined += line.Begin == 0 ? U"" : U"|";
            for (const auto& glyph : paragraph.Glyphs(line)) {
                joined += glyph.Letter;
            }
        }
        return joined;
    }

    TextBlock Block;
};

TEST_F(TextBlockTest, TheFacesCoverEveryLanguageOfTheGame) {
    std::u32string letters = U"äöüßẞÄĳëïéèêàâçœŒùûÿñ¿¡áíóúğĞışŞİåÅìòãõ«»“”„’…–×€£¥₩"
                             U"あんアヴー漢字矢印、。！？한국어АЯаяЁё№";
    for (const std::string& table : Assets::List("texts")) {
        letters += ParseMarkup(Assets::Read("texts/" + table), 1, false).Letters;
    }
    std::erase(letters, U'\n');
    for (const char32_t letter : letters) {
        EXPECT_TRUE(Fonts::Get().Covers(letter)) << std::hex << static_cast<int>(letter);
    }
    EXPECT_EQ(Set("A あ 한 Я", {0, 0}).Quads().size(), 4u);
}

TEST_F(TextBlockTest, LinesBreakWhereEachLanguageAllows) {
    EXPECT_EQ(Lines("one two three", 4.5f), U"one two|three");
    EXPECT_EQ(Lines("one\n\ntwo", 99), U"one||two");
    EXPECT_EQ(Lines("aa bravo !", 4.5f), U"aa|bravo !");
    // Five letters would fit, but then the full stop would begin the next line, so the break moves
    // back before 消.
    EXPECT_EQ(Lines("矢印を消す。次へ", 5.1f), U"矢印を|消す。次へ");
    EXPECT_EQ(Lines("今すぐコインを", 5.1f), U"今すぐ|コインを");
    EXPECT_EQ(Lines("코인을 받으세요", 5.5f), U"코인을|받으세요");
    // Three words fit in 6.5 ems and leave one alone. Breaking evenly keeps the two lines but
    // shares the words two and two.
    EXPECT_EQ(Lines("one one one one", 6.5f), U"one one one|one");
    EXPECT_EQ(Lines("one one one one", 6.5f, true), U"one one|one one");
}

TEST_F(TextBlockTest, WrapsThenShrinksAndOnlyThenOverflows) {
    const float natural = Set("Out of stars", {0, 0}).NaturalWidth();
    // A line takes 1.2 times the size, thus 120 at size 100, and two need 240.
    EXPECT_EQ(Set("Out of stars", {natural, 120}).FittedSize(), 100);
    EXPECT_EQ(Set("Out of stars", {natural * 0.7f, 240}).LineCount(), 2);
    EXPECT_EQ(Block.FittedSize(), 100);
    EXPECT_FLOAT_EQ(Block.HeightAt(natural * 0.7f), 240);

    // Two lines in a height of 120 would have to be of size 50, while one line at seven tenths of
    // the width allows 70, so one line wins.
    EXPECT_NEAR(Set("Out of stars", {natural * 0.7f, 120}).FittedSize(), 70, 0.5f);
    EXPECT_FALSE(Block.IsOverflowing());
    EXPECT_EQ(Set("Einstellungen", {500, 900}).LineCount(), 1) << "a word shrinks rather than splits";

    EXPECT_TRUE(Set("Einstellungen", {200, 900}).IsOverflowing());
    // Half the style's size is as far as it shrinks here; after that the text runs over.
    EXPECT_EQ(Block.FittedSize(), 50);
    EXPECT_EQ(Block.Quads().size(), 13u) << "nothing is cut";
}

TEST_F(TextBlockTest, TagsNestAndAnythingElseIsText) {
    // With a base of 50, 80% gives 0.8, and 25 gives 0.5 whatever size surrounds it. The first
    // closing size tag ends the 25 while the colour is still open, so d is back at 0.8 and still
    // tinted.
    const MarkedText marked = ParseMarkup("a<size=80%>b<size=25><color=#FF000080>c</size>d</color></size>e", 50, true);
    ASSERT_EQ(marked.Letters, U"abcde");
    const float scales[] = {1, 0.8f, 0.5f, 0.8f, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(marked.Looks[i].Scale, scales[i]);
        EXPECT_EQ(marked.Looks[i].Tint, i == 2 || i == 3 ? Color::Parse("#FF000080") : std::nullopt);
    }
    EXPECT_EQ(StripTags("1<2 <size=big><color=red>é</color> <3"), "1<2 <size=big>é <3");
    // Tags are not read here, so they stay as letters. The two bytes before z begin a three-byte
    // letter that is never finished and become one question mark; the lone 0xFF becomes another.
    EXPECT_EQ(ParseMarkup("<size=9>\xE3\x81z\xFF", 50, false).Letters, U"<size=9>?z?");
}

TEST_F(TextBlockTest, CapitalsAreCentredAndTheCaretFollowsTheAlignment) {
    const GlyphQuad quad = Set("H", {400, 300}).Quads().front();
    EXPECT_LT(glm::length(quad.Corners[0] + quad.Corners[2]) / 2, 1.5f);

    EXPECT_EQ(Set("", {400, 300}, {.Align = TextAlign::Left}).CaretX(0), -200);
    Set("añ ", {400, 300}, {.Align = TextAlign::Right});
    // The trailing space counts: the caret after it stands at the right edge, the one before it
    // clearly further left.
    EXPECT_NEAR(Block.CaretX(3), 200, 1e-3f);
    EXPECT_LT(Block.CaretX(2), 195);
    EXPECT_NEAR(Block.CaretX(0), 200 - Block.NaturalWidth(), 1e-3f);
}

TEST_F(TextBlockTest, QuadsAreMadeOnDemandAndEditedOncePerMaking) {
    int made = 0;
    Block.OnQuadsBuilt.Subscribe(Owner, [&](std::span<GlyphQuad> quads) {
        ++made;
        quads.front().Corners[0].y += 1000;
    });
    Set("Hi", {400, 300}).FittedSize();
    EXPECT_EQ(made, 0);
    const float lifted = Block.Quads().front().Corners[0].y;
    EXPECT_GT(lifted, 900);
    Set("Hi", {400, 300}).Quads();
    EXPECT_EQ(made, 1);
    Block.RebuildQuads();
    // Lifted by 1000 once and not twice: the new quads start from the layout, not from the edited
    // ones.
    EXPECT_EQ(Block.Quads().front().Corners[0].y, lifted);
    EXPECT_EQ(made, 2);
}

TEST(DistanceField, MeasuresFromTheEdgeWithTheTopRowFirst) {
    const OutlineEdge square[] = {{{0, 0}, {8, 0}}, {{8, 0}, {8, 8}}, {{8, 8}, {0, 8}}, {{0, 8}, {0, 0}}};
    const DistanceField field = DistanceField::Of(square, {0, 0, 8, 24}, 0);
    const auto depthAt = [&](int y) { return (field.Texels.at((23 - y) * 8 + 4) / 127.5f - 1) * DistanceField::Reach; };
    // Texel centres lie at half steps: row 6 is at 6.5, 1.5 inside the top edge at 8, and row 10
    // at 10.5, 2.5 outside. Row 23, 15.5 away, is cut off at Reach.
    EXPECT_NEAR(depthAt(6), 1.5f, 0.1f);
    EXPECT_NEAR(depthAt(10), -2.5f, 0.1f);
    EXPECT_NEAR(depthAt(23), -DistanceField::Reach, 0.1f);
}

/// The field by its definition: each texel measured against every edge.
std::vector<std::uint8_t> PlainField(std::span<const OutlineEdge> edges, FieldBox box, float thickening) {
    const float reach = DistanceField::Reach + thickening;
    std::vector<std::uint8_t> texels;
    for (int row = box.Height - 1; row >= 0; --row) {
        const float y = static_cast<float>(box.Bottom + row) + 0.5f;
        for (int column = 0; column < box.Width; ++column) {
            float nearest = reach * reach;
            int winding = 0;
            for (const auto& [from, to] : edges) {
                const float fromX = from.X - static_cast<float>(box.Left) - 0.5f;
                const float fromY = from.Y - static_cast<float>(box.Bottom) - 0.5f;
                const float alongX = to.X - from.X;
                const float alongY = to.Y - from.Y;
                const float dx = static_cast<float>(column) - fromX;
                const float dy = static_cast<float>(row) - fromY;
                // The floor keeps an edge of no length from dividing by zero; t is then 0 and the
                // distance is to the point.
                const float inverseLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-8f);
                const float t = std::clamp((dx * alongX + dy * alongY) * inverseLength, 0.0f, 1.0f);
                nearest =
                    std::min(nearest, (dx - t * alongX) * (dx - t * alongX) + (dy - t * alongY) * (dy - t * alongY));
                // The lower end counts and the upper does not, so a corner between two rising
                // edges is crossed once. A level edge is not crossed at all, which keeps the
                // division below from zero.
                if ((from.Y <= y) != (to.Y <= y)) {
                    const float crossing = std::lerp(from.X, to.X, (y - from.Y) / (to.Y - from.Y));
                    // The first column whose centre is at or past the crossing: for 2.5 that is
                    // column 2 in a box whose Left is 0.
                    const int entered =
                        std::clamp(static_cast<int>(std::ceil(crossing - 0.5f)) - box.Left, 0, box.Width);
                    winding += entered <= column ? (to.Y > from.Y ? 1 : -1) : 0;
                }
            }
            const float depth = (winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest)) + thickening;
            texels.push_back(static_cast<std::uint8_t>(
                std::clamp(0.5f + 0.5f * depth / DistanceField::Reach, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    return texels;
}

/// The faces are the engine's.
class DistanceFieldTest : public EngineTest {};

TEST_F(DistanceFieldTest, IsTheSameAsMeasuringEachTexelAgainstEveryEdge) {
    // Every face's Latin letters and a few others, and edges that are long, slanted, level, upright, of no length or
    // outside the box.
    const std::u32string letters = U"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789%&@#?!ßéçあ漢한Яж";
    int measured = 0;
    for (const FontFamily family : {FontFamily::LatinAndJapanese, FontFamily::Korean, FontFamily::Cyrillic}) {
        for (const FontWeight weight : {FontWeight::Medium, FontWeight::ExtraBold}) {
            for (const char32_t letter : letters) {
                const FontFace& face = Fonts::Get().FaceFor(letter, family, weight);
                const std::uint32_t glyph = face.Shape(std::u32string(1, letter)).at(0).Id;
                const std::vector<OutlineEdge> edges = face.Outline(glyph);
                const FieldBox box = face.Box(glyph);
                EXPECT_EQ(DistanceField::Of(edges, box, face.ThickeningTexels()).Texels,
                          PlainField(edges, box, face.ThickeningTexels()))
                    << NameOf(family) << " " << NameOf(weight) << " " << static_cast<int>(letter);
                measured += edges.empty() ? 0 : 1;
            }
        }
    }
    // Three families by two weights, and no letter without edges, as an empty outline would prove
    // little.
    EXPECT_EQ(measured, 6 * std::ssize(letters));

    // The nearly upright edge at x 5 is closed by nothing, so the texels to its right between y 20
    // and 50 count as inside. The last one, level, lies exactly on a row of texel centres, 10.5.
    const OutlineEdge odd[] = {{{2, 3}, {60, 41}},        {{60, 41}, {60, 41}},   {{60, 41}, {60, 3}},
                               {{60, 3}, {2, 3}},         {{-40, 90}, {-30, 95}}, {{5, 20}, {5.2f, 50}},
                               {{30, 10.5f}, {31, 10.5f}}};
    for (const float thickening : {0.0f, 3.5f}) {
        EXPECT_EQ(DistanceField::Of(odd, {-4, -6, 70, 60}, thickening).Texels,
                  PlainField(odd, {-4, -6, 70, 60}, thickening))
            << thickening;
    }
}

} // namespace
} // namespace engine
