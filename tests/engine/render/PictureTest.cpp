/*
 * Places lines, sprites, meshes and sketches, takes a picture and compares its pixels with colours
 * or with an outline computed by formula. The fixture keeps the last picture: Shoot replaces it,
 * and At, Shows and WorstError read it, so a change to the scene is seen only after another Shoot.
 * Positions and pixels share their numbers, since the view shows one unit as one pixel. The test
 * of the starter program goes round the fixture and has the painter paint one recorded frame
 * several times.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Simplify.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageTest.h"
#include "engine/render/Texture.h"
#include "engine/window/Display.h"
#include "engine/window/Screenshot.h"

using namespace engine;

namespace {

/// Draws with real GL and reads the pixels back.
class PictureTest : public StageTest {
protected:
    void Shoot() { _shot = Screenshot(); }

    /// From the bottom left, like the world.
    Color At(int x, int y) const {
        // The bitmap's rows run from the top, so y = 0 reads the last one.
        const auto pixel = _shot.At(x, _shot.Height - 1 - y);
        return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1 / 255.0f);
    }

    testing::AssertionResult Shows(int x, int y, Color expected) const {
        const Color error = At(x, y) - expected;
        // The worst channel decides, alpha included; 0.04 is about ten steps of 255.
        if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}) < 0.04f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << At(x, y).ToString() << " is not " << expected.ToString();
    }

    /// The worst difference, over the whole screen, from black ink of this strength inside a shape.
    float WorstError(float strength, const std::function<float(Vec2)>& distanceOutside) const {
        float worst = 0;
        for (int y = 0; y < _shot.Height; ++y) {
            for (int x = 0; x < _shot.Width; ++x) {
                // Measured at the pixel's centre, with an edge one pixel wide: full ink half a
                // pixel inside the outline, half on it and none half a pixel outside.
                const float ink = strength * Clamp01(0.5f - distanceOutside(Vec2(x, y) + 0.5f));
                // Reading red alone is enough for black on white, where ink of strength 0.5 leaves
                // 0.5.
                worst = std::max(worst, std::abs(1 - At(x, y).r - ink));
            }
        }
        return worst;
    }

    static SpriteRenderer& Square(Vec3 position, Color color, int order = 0) {
        // An empty Sprite paints a plain square in the tint.
        auto& square = Place<SpriteRenderer>(position, Sprite(), Vec2(40));
        square.SetTint(color);
        square.SetSortingOrder(order);
        return square;
    }

private:
    Bitmap _shot;
};

TEST_F(PictureTest, ALineCoversExactlyWhatIsWithinHalfItsWidthOfItsPoints) {
    // Alpha is also the ink expected of the picture. The hairpin runs back over itself and is
    // opaque, so that a second coat there makes no difference.
    struct Case {
        const char* Name;
        float Alpha;
        std::vector<Vec3> Points;
    };
    // A translucent line shows any part that is painted twice.
    const Case cases[] = {
        {"slanted", 0.5f, {{30, 40, 0}, {170, 131, 0}}},
        {"bends both ways", 0.5f, {{20, 30, 0}, {90, 30, 0}, {90, 120, 0}, {170, 160, 0}, {150, 40, 0}}},
        {"repeated points", 0.5f, {{30, 100, 0}, {30, 100, 0}, {100, 100, 0}, {100, 100, 0}, {100, 170, 0}}},
        {"hairpin", 1, {{30, 100, 0}, {160, 100, 0}, {100, 100, 0}}},
    };
    auto& line = Place<LineRenderer>({});
    line.SetWidth(24);
    for (const Case& test : cases) {
        line.SetPoints(test.Points);
        line.SetTint(colors::Black.WithAlpha(test.Alpha));
        Shoot();
        const auto distanceOutside = [&](Vec2 pixel) {
            float nearest = 1e6f;
            for (size_t i = 1; i < test.Points.size(); ++i) {
                nearest = std::min(nearest, DistanceToSegment({pixel, 0}, test.Points[i - 1], test.Points[i]));
            }
            // Half the width of 24, which makes the distance negative inside the line. Measuring
            // to segments rounds the ends and joints as well.
            return nearest - 12;
        };
        EXPECT_LT(WorstError(test.Alpha, distanceOutside), 0.08f) << test.Name;
    }
}

TEST_F(PictureTest, ALineShowsEveryStopOfItsGradient) {
    auto& line = Place<LineRenderer>({});
    line.SetWidth(10);
    line.SetPoints(std::vector<Vec3>{{0, 100, 0}, {200, 100, 0}});
    line.SetGradient(Gradient::Through({Red, Green, Blue}));
    Shoot();
    EXPECT_TRUE(Shows(0, 100, Red));
    EXPECT_TRUE(Shows(100, 100, Green));
    // The last pixel of the line, a hair before the final stop, which the tolerance absorbs.
    EXPECT_TRUE(Shows(199, 100, Blue));
}

TEST_F(PictureTest, ARoundedRectangleHasItsExactOutlineAndNoSeams) {
    // The fractions put the edges inside a pixel, at 69.7 and 130.3 for the small one, so partly
    // covered pixels are tested too. Its sides of 60.6 leave just 4.6 straight between two corners
    // of 28.
    for (const auto& [half, stroke] : {std::pair(30.3f, 0.0f), {90.3f, 0.0f}, {90.3f, 7.0f}}) {
        // At half strength a gap or an overlap between the parts would show as lighter or darker
        // ink.
        const RoundedRect shape{Rect::FromCenter({100, 100}, Vec2(half * 2)), 28, colors::Black.WithAlpha(0.5f),
                                stroke};
        auto& sketch = Place<Sketch>({}, [&](DrawList& list) { list.DrawRoundedRect(shape); });
        Shoot();
        const auto distanceOutside = [&](Vec2 pixel) {
            // Folds the four corners into one and measures from the centre of its arc.
            const Vec2 q = glm::abs(pixel - 100.0f) - shape.Bounds.Size() / 2.0f + 28.0f;
            // At the middle of the small shape q is -2.3 both ways, which gives 0 - 2.3 - 28 =
            // -30.3, the depth below the nearest side.
            const float outside = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 28;
            // A stroke keeps a band inside the outline: with a width of 7, a depth of 3 gives
            // max(-3, -4), which is inked, and a depth of 10 gives max(-10, 3), which is not.
            return shape.Stroke > 0 ? std::max(outside, -outside - shape.Stroke) : outside;
        };
        EXPECT_LT(WorstError(0.5f, distanceOutside), 0.05f) << half << " " << stroke;
        // The next shape must be drawn alone, and this sketch refers to a shape that ends with the
        // round.
        sketch.SetEnabled(false);
    }
}

TEST_F(PictureTest, ASpriteIsUprightTintedAndCanBeGrey) {
    Place<SpriteRenderer>({50, 50, 0}, "app/icon", Vec2(100));
    Place<SpriteRenderer>({150, 50, 0}, "particles/dot", Vec2(64)).SetTint(Red.WithAlpha(0.5f));
    Place<Sketch>({}, [](DrawList& list) {
        list.SetGreyscale(true);
        list.DrawSprite("app/icon", {{0, 100}, {100, 200}});
    });
    Shoot();
    EXPECT_TRUE(Shows(50, 72, colors::White)) << "the upper arrow";
    EXPECT_TRUE(Shows(67, 42, Color::Hex(0xFFCB45))) << "the lower arrow";
    // Half red over the white background.
    EXPECT_TRUE(Shows(150, 50, {1, 0.5f, 0.5f, 1}));
    // Inside the dot's square but off the dot, so its transparent corner must leave the background
    // as it was.
    EXPECT_TRUE(Shows(120, 20, colors::White));
    // The same spot of the icon as the lower arrow above, a hundred units higher.
    EXPECT_TRUE(Shows(67, 142, Color::Hex(0xCBCBCB)));
}

TEST_F(PictureTest, TheStarterPaintsSolidRoundedAndTexturedSurfacesAsTheirOwnProgramsDo) {
    // Each kind opaque and translucent, over each other and over the background, tinted, grey and blurred.
    Place<Sketch>({}, [](DrawList& list) {
        list.FillRect({{0, 0}, {200, 120}}, CornerColors::Vertical(Color::Hex(0x2E6BE6), Color::Hex(0x9AD1FF)));
        list.FillRect({{20, 60}, {180, 190}}, CornerColors::Horizontal(Red.WithAlpha(0.3f), Green.WithAlpha(0.7f)));
        list.DrawRoundedRect({{{10, 10}, {190, 110}}, 24, Color::Hex(0xF4F1EA)});
        list.DrawRoundedRect({{{30, 30}, {170, 170}}, 40, Blue.WithAlpha(0.45f), 9, 3});
        list.DrawSprite("app/icon", {{20, 20}, {120, 120}});
        list.DrawSprite("particles/dot", {{90, 70}, {190, 170}}, Red.WithAlpha(0.6f));
        list.SetGreyscale(true);
        list.DrawSprite("app/icon", {{110, 0}, {173, 63}}, colors::White.WithAlpha(0.8f));
    });
    // One recorded frame serves the three paintings, so a difference can come only from the
    // programs used.
    const Frame& frame = Stage::Get().Record();
    gl::Painter& painter = Display::Any().Painter();
    const Bitmap own = painter.PaintBitmap(frame);
    EXPECT_FALSE(painter.HoldsStarter()) << "the kinds it stands in for have programs of their own";
    const Bitmap started = painter.PaintBitmap(frame, gl::Programs::Starter);
    EXPECT_TRUE(painter.HoldsStarter()) << "compiled again when asked for";
    // Painting without the starter again must give the first picture and release the starter, so
    // the order of these calls is part of the test.
    EXPECT_EQ(painter.PaintBitmap(frame).Pixels, own.Pixels);
    EXPECT_FALSE(painter.HoldsStarter()) << "and let go again";
    // The loop below indexes both pictures by the length of one.
    ASSERT_EQ(own.Pixels.size(), started.Pixels.size());
    int differing = 0;
    for (size_t i = 0; i < own.Pixels.size(); ++i) {
        differing += own.Pixels[i] != started.Pixels[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // Two blank pictures would also be equal, so some byte must differ from 255.
    EXPECT_NE(std::ranges::count(own.Pixels, 255), std::ssize(own.Pixels)) << "the picture shows something";
}

TEST_F(PictureTest, CamerasThenSortingOrderThenDepthDecideWhatIsOnTop) {
    // Red is farther away but has the higher order, so order beats depth.
    Square({30, 100, 50}, Red, 1);
    Square({30, 100, -50}, Blue);

    // With equal orders the nearer one, at the lower z, is on top.
    Square({100, 100, -1}, Red);
    Square({100, 100, 1}, Blue);

    auto& overlay = View.GetNode().AddChild("Overlay").Add<Camera>();
    overlay.SetOrthographicSize(100);
    overlay.SetLayers(MaskOf(5));
    overlay.SetOrder(-3);
    // Keeps layer 5 to the overlay, so the red square is not drawn by this camera as well.
    View.SetLayers(~MaskOf(5));
    View.Stack(overlay);
    // Stacked on the main camera, the overlay paints over it, although its own order is -3 and the
    // square's -9 is far below the blue one's 9.
    Square({170, 100, 0}, Red, -9).GetNode().SetLayer(5);
    Square({170, 100, 0}, Blue, 9);

    Shoot();
    for (const int x : {30, 100, 170}) {
        EXPECT_TRUE(Shows(x, 100, Red)) << x;
    }
}

TEST_F(PictureTest, ClipMaskAndOrderLastUntilTheStateIsRestored) {
    Place<Sketch>({}, [](DrawList& list) {
        {
            const auto saved = list.Save();
            // Lifts the red above the blue that is filled after it; were the order not restored,
            // the later blue would cover it.
            list.SetSortingOrder(1);
            list.ClipTo({{0, 0}, {60, 60}});
            // Clips intersect: the two leave 20 to 60 each way, so x = 19 and y = 60 are just
            // outside.
            list.ClipTo({{20, 20}, {200, 200}});
            list.FillRect({{0, 0}, {200, 200}}, Red);
        }
        // The mask cuts a hole: nothing is painted within the shape. A radius of 40 in a square of
        // 80 makes it a circle.
        list.MaskWith({.Bounds = Rect::FromCenter({140, 140}, {80, 80}), .Radius = 40, .Softness = 10});
        list.FillRect({{0, 0}, {200, 200}}, Blue);
    });
    Shoot();
    EXPECT_TRUE(Shows(40, 40, Red));
    EXPECT_TRUE(Shows(19, 40, Blue));
    EXPECT_TRUE(Shows(40, 60, Blue));
    EXPECT_TRUE(Shows(140, 140, colors::White));
    // The pixel's centre lies about 39.5 from the middle, just inside the rim at 40, so slightly
    // more than half the white shows through.
    EXPECT_TRUE(Shows(179, 140, {0.53f, 0.53f, 1, 1})) << "half way through the soft edge";
    // Within the mask's square, but some 54 from its middle and so beyond the soft rim.
    EXPECT_TRUE(Shows(178, 178, Blue)) << "outside the round corner";
}

TEST_F(PictureTest, LitMeshesHideEachOtherByDepthAndFlatThingsCoverThemByOrder) {
    auto& ball = Place<MeshRenderer>({100, 100, 0}, std::make_shared<Mesh>(shapes::Sphere(60)),
                                     Material{.Tint = Red, .Gloss = 0});
    auto& wall =
        Place<MeshRenderer>({100, 100, 0}, std::make_shared<Mesh>(shapes::Box({180, 40, 60})), Material{.Gloss = 0});
    wall.SetTint(Blue);
    // Has no say between lit meshes: the ball still shows in front at the centre, where it reaches
    // z = -60 and the wall only -30.
    wall.SetSortingOrder(1);
    // Behind both meshes, yet on top by its order.
    Square({180, 120, 300}, Green, 2);
    // A mirrored scale turns the triangles' winding round, and the ball must still show its
    // outside, lit from the same side.
    for (const float mirror : {1.0f, -1.0f}) {
        ball.GetNode().SetLocalScale({mirror, 1, 1});
        Shoot();
        EXPECT_TRUE(Shows(100, 100, Red));
        // At 57 from its middle the ball reaches only z = -19, so the wall at -30 hides it.
        EXPECT_TRUE(Shows(43, 100, Blue));
        EXPECT_TRUE(Shows(170, 110, Green));
        EXPECT_GT(At(70, 135).r, At(130, 65).r + 0.2f) << "lit from the upper left";
    }
}

TEST_F(PictureTest, AroundALitMeshTheFrameLooksAsItDoesWithout) {
    // A soft round corner passes through the ball's area, which is painted apart.
    Place<Sketch>({}, [](DrawList& list) {
        list.MaskWith({.Bounds = Rect::FromCenter({100, 100}, {160, 160}), .Radius = 40, .Softness = 10});
        list.FillRect({{0, 0}, {200, 200}}, Blue);
    });
    Shoot();
    // Within the ball's area, but off the ball; and far from it.
    const std::vector<Vec2> around{{29, 29}, {29, 51}, {51, 29}, {51, 51}, {27, 40}, {40, 27}, {100, 100}, {5, 190}};
    // Taken before the ball exists, as the picture to compare with.
    std::vector<Color> before;
    for (const Vec2& pixel : around) {
        before.push_back(At(int(pixel.x), int(pixel.y)));
    }

    Place<MeshRenderer>({40, 40, 0}, std::make_shared<Mesh>(shapes::Sphere(12)), Material{.Tint = Red, .Gloss = 0});
    Shoot();
    // Were the ball not drawn, the comparison below would pass without testing anything.
    EXPECT_GT(At(40, 40).r, At(40, 40).b + 0.3f) << "the ball";
    for (size_t i = 0; i < around.size(); ++i) {
        EXPECT_TRUE(Shows(int(around[i].x), int(around[i].y), before[i])) << around[i].x << ", " << around[i].y;
    }
}

TEST_F(PictureTest, ALitAreaLargerThanIsMultisampledAtOnceIsPaintedWholeBandByBand) {
    Engine::Current().SetScreenSize({600, 600});
    View.GetNode().SetPosition({300, 300, -500});
    // Half of 600, so that a unit is still a pixel on the larger screen.
    View.SetOrthographicSize(300);
    auto& box = Place<MeshRenderer>({300, 300, 0}, std::make_shared<Mesh>(shapes::Box({560, 560, 20})),
                                    Material{.Tint = Red, .Gloss = 0});
    Square({100, 300, -100}, Green, 1);
    // The whole frame, and then a tall area of its own.
    for (const float width : {560.0f, 300.0f}) {
        // The mesh is 560 wide, so 300 / 560 makes it 300, from x = 150 to 450, at the same
        // height.
        box.GetNode().SetLocalScale({width / 560, 1, 1});
        Shoot();
        // The box covers 20 to 580; steps of 12 down its height would meet a band that was left
        // out.
        for (int y = 24; y <= 576; y += 12) {
            EXPECT_TRUE(Shows(300, y, Red)) << width << ": " << y;
        }
        EXPECT_TRUE(Shows(300, 15, colors::White)) << width;
        EXPECT_TRUE(Shows(300, 585, colors::White)) << width;
        // Over the box in the first round and beside it in the second.
        EXPECT_TRUE(Shows(100, 300, Green)) << width;
    }
}

TEST_F(PictureTest, APageThatTheGpuHoldsInPartKeepsItsPicturesAsItGrows) {
    const auto page = std::make_shared<Texture>(64, 2048, Texture::Format::Distance);
    // The highest value throughout, which makes the glyph a solid square.
    const std::vector<uint8_t> inside(16 * 16, 255);
    std::vector<GlyphQuad> glyphs;
    // Puts a square on the page and adds a glyph that shows it. The row is divided by the page's
    // height: 700 to 716 becomes 700 / 2048 to 716 / 2048.
    const auto write = [&](int row, float x) {
        page->Write(0, row, 16, 16, inside);
        const Vec2 low(x, 80);
        glyphs.push_back({.Corners = {low, low + Vec2(0, 40), low + Vec2(40, 40), low + Vec2(40, 0)},
                          .UvTopLeft = Vec2(0, row) / Vec2(64, 2048),
                          .UvBottomRight = Vec2(16, row + 16) / Vec2(64, 2048),
                          .Tint = Blue,
                          .DistanceRange = 10});
    };
    // Holds the glyphs by reference, so those added later are in the next picture.
    Place<Sketch>({}, [&](DrawList& list) { list.DrawGlyphs(*page, glyphs); });
    write(0, 20);
    // Must come before the other rows are written, so that they are added to a page already drawn
    // from.
    Shoot();
    EXPECT_TRUE(Shows(40, 100, Blue));
    // Far down the page, and then at its very bottom.
    for (const int row : {700, 2032}) {
        // The count is read before the new glyph is added, which places the second at 80 and the
        // third at 140.
        write(row, static_cast<float>(glyphs.size()) * 60 + 20);
        Shoot();
        // Goes over the earlier glyphs too, since adding rows must not lose those already there.
        for (size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_TRUE(Shows(static_cast<int>(i) * 60 + 40, 100, Blue)) << row << ": glyph " << i;
            EXPECT_TRUE(Shows(static_cast<int>(i) * 60 + 50, 140, colors::White)) << row << ": above glyph " << i;
        }
    }
}

TEST_F(PictureTest, AMaskedMeshIsGreyUntilItFillsToItsOwnColour) {
    const auto ball = std::make_shared<Mesh>(shapes::Sphere(40));
    auto& lit = Place<MeshRenderer>({50, 100, 0}, ball, Material{.Tint = Red, .Gloss = 0, .Mask = 0});
    auto& flat = Place<MeshRenderer>({150, 100, 0}, ball, Material{.Tint = Red, .Lit = false, .Mask = 0});
    Shoot();
    for (const int x : {50, 150}) {
        // Equal channels mean grey, whatever its brightness, so the check suits the lit ball as
        // well as the flat one.
        const Color grey = At(x, 100);
        EXPECT_NEAR(grey.r, grey.g, 0.02f) << x;
        EXPECT_NEAR(grey.g, grey.b, 0.02f) << x;
        EXPECT_GT(grey.r, 0.5f) << x << ": pale rather than dark";
    }

    for (MeshRenderer* renderer : {&lit, &flat}) {
        Material material = renderer->GetMaterial();
        // Works on a copy of the material, which takes effect through SetMaterial.
        material.Mask = 0.5f;
        renderer->SetMaterial(material);
    }
    Shoot();
    // Read from the unlit ball, whose colour no shading alters. Pure red would have no green, so
    // green above 0.2 shows that grey is left.
    const Color half = At(150, 100);
    EXPECT_GT(half.r, half.g + 0.2f) << "half filled shows some colour";
    EXPECT_GT(half.g, 0.2f) << "and some grey";

    for (MeshRenderer* renderer : {&lit, &flat}) {
        Material material = renderer->GetMaterial();
        material.Mask = 1;
        renderer->SetMaterial(material);
    }
    Shoot();
    EXPECT_TRUE(Shows(150, 100, Red));
    // Shading changes how strong the red is, so this checks just that no grey remains.
    EXPECT_LT(At(50, 100).g, 0.05f) << "the lit one is its own colour too";

    // A white part shows its filling as plainly as a coloured one.
    Material white{.Tint = colors::White, .Lit = false, .Mask = 0};
    flat.SetMaterial(white);
    Shoot();
    // Unfilled white must be darker than the background, or filling it would change nothing to
    // see.
    EXPECT_LT(At(150, 100).r, 0.8f) << "unbuilt";
    white.Mask = 1;
    flat.SetMaterial(white);
    Shoot();
    EXPECT_TRUE(Shows(150, 100, colors::White)) << "built";
}

} // namespace
