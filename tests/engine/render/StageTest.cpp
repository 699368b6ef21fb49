#include "engine/render/StageTest.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VouchedPoints.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>

using namespace engine;

namespace {

TEST_F(StageTest, ABoardOfLinesAndSpritesTakesAFewDrawCallsHoweverItWasBuilt) {
    for (int i = 0; i < 300; ++i) {
        const Vec3 cell(i % 20 * 10, i / 20 * 10, 0);
        Place<SpriteRenderer>(cell, "particles/dot", Vec2(3)).SetSortingOrder(-1);
        Place<LineRenderer>({}).SetPoints(std::vector{cell, cell + Vec3(5, 0, 0)});
        Place<SpriteRenderer>(cell, i % 2 ? "particles/star" : "particles/spark", Vec2(4));
    }
    const Frame& frame = Stage::Get().Record();
    ASSERT_EQ(frame.Batches.size(), 3u);
    EXPECT_EQ(frame.Batches[1].Paint.Kind, Shading::Line);
    EXPECT_EQ(frame.Batches[2].IndexCount, 300u * 6);
}

TEST_F(StageTest, ThingsShareABatchOnlyUnderTheClipMaskAndOrderItWasBegunWith) {
    const Rect square{{20, 20}, {60, 60}};
    const Rect smaller{{30, 30}, {50, 50}};
    Place<Sketch>({}, [&](DrawList& list) {
        list.FillRect(square, Red);
        list.ClipTo(square);
        list.FillRect(square, Red);
        {
            const auto saved = list.Save();
            list.MaskWith({.Bounds = smaller});
            list.FillRect(square, Red);
        }
        list.FillRect(square, Red);
        // The same clip again, by another way: it carries on the batch before.
        list.ClipTo(smaller);
        list.ResetClip();
        list.ClipTo(square);
        list.FillRect(square, Red);
        list.ResetClip();
        list.FillRect(square, Red);
        list.SetSortingOrder(1);
        list.FillRect(square, Red);
    });
    const PixelRect whole{0, 0, 200, 200};
    const PixelRect clipped{20, 20, 60, 60};
    struct Expected {
        PixelRect Clip;
        bool IsMasked;
        int SortingOrder;
        uint32_t Quads;
    };
    const Expected expected[] = {
        {whole, false, 0, 1},   {clipped, false, 0, 1}, {clipped, true, 0, 1},
        {clipped, false, 0, 2}, {whole, false, 0, 1},   {whole, false, 1, 1},
    };
    const Frame& frame = Stage::Get().Record();
    ASSERT_EQ(frame.Batches.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Batch& batch = frame.Batches[i];
        EXPECT_EQ(batch.Clip, expected[i].Clip) << i;
        EXPECT_EQ(batch.Mask.Enabled, expected[i].IsMasked) << i;
        EXPECT_EQ(batch.SortingOrder, expected[i].SortingOrder) << i;
        EXPECT_EQ(batch.IndexCount, expected[i].Quads * 6) << i;
    }
}

TEST_F(StageTest, AColourPackedAgainIsTheOnePackedAfreshUnderWhateverItIsDrawnWith) {
    using Setting = std::function<void(DrawList&)>;
    const Setting settings[] = {
        [](DrawList&) {},
        [](DrawList& list) { list.MultiplyAlpha(0.5f); },
        [](DrawList& list) { list.SetGreyscale(true); },
        [](DrawList& list) { list.SetBlend(Blend::Additive); },
    };
    const Color colors[] = {{0.8f, 0.4f, 0.2f, 1}, {0.8f, 0.4f, 0.2f, 0.5f}, {0.8f, 0.4f, 0.1f, 0.5f}};
    const auto draw = [](DrawList& list, const Setting& setting, Color color) {
        const auto saved = list.Save();
        setting(list);
        list.FillRect({{20, 20}, {60, 60}}, color);
    };
    const auto tints = [] {
        std::vector<PackedColor> tints;
        for (const Vertex& vertex : Stage::Get().Record().Vertices) {
            tints.push_back(vertex.Tint);
        }
        return tints;
    };

    // Each colour under each setting and back, in one picture; then each alone in a picture of its own.
    auto& sketch = Place<Sketch>({}, [&](DrawList& list) {
        for (const Setting& setting : settings) {
            for (const Color& color : colors) {
                draw(list, setting, color);
                draw(list, settings[0], color);
            }
        }
    });
    const std::vector<PackedColor> again = tints();
    std::vector<PackedColor> afresh;
    for (const Setting& setting : settings) {
        for (const Color& color : colors) {
            for (const Setting* alone : {&setting, &settings[0]}) {
                sketch.Steps = [&](DrawList& list) { draw(list, *alone, color); };
                std::ranges::copy(tints(), std::back_inserter(afresh));
            }
        }
    }
    EXPECT_EQ(again, afresh);
}

// A sprite in one colour takes a way of its own, which must draw what its four corners in that colour draw.
TEST_F(StageTest, ASpriteInOneColourIsTheSpriteWithThatColourAtEachCorner) {
    const Color tints[] = {{0.8f, 0.4f, 0.2f, 1}, {0.8f, 0.4f, 0.2f, 0.5f}, {1, 1, 1, 0}};
    const Rect places[] = {{{20, 20}, {60, 50}}, {{-30, 20}, {10, 50}}, {{-90, -90}, {-60, -60}}};
    Node& turned = Node::Root().AddChild("Turned");
    turned.SetPosition({100, 100, 0});
    turned.SetLocalEuler({0, 0, 33});
    turned.SetLocalScale({1.3f, 0.7f, 1});
    auto& sketch = turned.Add<Sketch>([](DrawList&) {});
    const auto drawn = [&](const std::function<void(DrawList&)>& draw) {
        sketch.Steps = [&](DrawList& list) {
            list.SetTransform(turned.WorldMatrix());
            draw(list);
        };
        Stage::Get().Record();
        const Frame& frame = Stage::Get().Record();
        std::vector<std::byte> bytes(frame.Vertices.size() * sizeof(Vertex));
        if (!bytes.empty()) {
            std::memcpy(bytes.data(), frame.Vertices.data(), bytes.size());
        }
        return std::tuple(frame.Batches, bytes, std::vector(frame.Indices.begin(), frame.Indices.end()));
    };
    for (const Sprite sprite : {Sprite("particles/dot"), Sprite()}) {
        for (const Color tint : tints) {
            for (const Rect& place : places) {
                const auto plain = drawn([&](DrawList& list) { list.DrawSprite(sprite, place, tint); });
                const auto corners = drawn(
                    [&](DrawList& list) { list.DrawSprite(sprite, place, CornerColors(tint, tint, tint, tint)); });
                EXPECT_TRUE(plain == corners) << (sprite ? "sprite " : "plain ") << tint.a << " " << place.Min.x;
            }
        }
    }
}

TEST_F(StageTest, OnlyAPictureThatLooksDifferentIsGivenToBeDrawn) {
    Stage& stage = Stage::Get();
    auto& seen = Place<SpriteRenderer>({100, 100, 0});
    auto& offScreen = Place<SpriteRenderer>({900, 100, 0});
    auto& line = Place<LineRenderer>({});
    line.SetPoints(std::vector<Vec3>{{0, 0, 0}, {50, 50, 0}});
    const Action changes[] = {
        [&] { seen.SetTint(Red); },
        [&] {
            seen.GetNode().SetPosition({90, 100, 0});
        },
        [&] { line.SetWidth(5); },
        [&] {
            line.SetPoint(1, {60, 50, 0});
        },
        [&] { View.SetOrthographicSize(120); },
        [&] { View.SetBackground(Blue); },
        [&] { seen.GetNode().Destroy(); },
        [&] { stage.ForgetWhatIsShown(); },
    };
    ASSERT_TRUE(stage.RecordIfChanged());
    for (const Action& change : changes) {
        offScreen.GetNode().SetPosition(offScreen.GetNode().Position() + axis::Right);
        Step();
        EXPECT_FALSE(stage.RecordIfChanged()) << &change - changes;
        change();
        EXPECT_TRUE(stage.RecordIfChanged()) << &change - changes;
    }
}

TEST_F(StageTest, ALineReachesAsFewPixelsPastItsEdgeAtEveryZoom) {
    auto& line = Place<LineRenderer>({});
    line.SetPoints(std::vector<Vec3>{{80, 100, 0}, {120, 100, 0}});
    line.SetWidth(4);
    const auto reachPastEdge = [] {
        float reach = 0;
        for (const Vertex& vertex : Stage::Get().Record().Vertices) {
            reach = std::max(reach, std::abs(vertex.Position.y - 100));
        }
        return reach - 2;
    };
    // A unit is a pixel at first, and then four.
    for (const float size : {100.0f, 25.0f, 100.0f}) {
        View.SetOrthographicSize(size);
        EXPECT_NEAR(reachPastEdge(), 0.6f * size / 100, 1e-4f) << size;
    }
}

TEST_F(StageTest, APlainLinesVerticesAreTheOnesAGradedLineOfOneColourGets) {
    // Bent both ways, so that it has mitres, fans and caps.
    auto& line = Place<LineRenderer>({});
    line.SetPoints(std::vector<Vec3>{{20, 20, 0}, {100, 30, 0}, {60, 120, 0}, {150, 160, 0}, {152, 170, 0}});
    line.SetWidth(8);
    line.SetTint(Red);
    const auto vertices = [] {
        const Frame& frame = Stage::Get().Record();
        return std::vector<Vertex>(frame.Vertices.begin(), frame.Vertices.end());
    };
    const std::vector<Vertex> plain = vertices();
    // A plain line's vertices are written by a loop of their own; one stop of white takes the other.
    line.SetGradient({.Stops = {{.Time = 1}}});
    const std::vector<Vertex> graded = vertices();
    ASSERT_EQ(plain.size(), graded.size());
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(std::memcmp(plain.data(), graded.data(), plain.size() * sizeof(Vertex)), 0);
}

TEST_F(StageTest, ALineDrawnAgainAfterItsPointsChangeIsTheOneDrawnAfresh) {
    // A side, a bend rounded in steps of about a pixel, as a board's arrows are, and another side.
    std::vector<Vec3> path{{30, 60, 0}};
    for (int step = 0; step <= 12; ++step) {
        const float angle = static_cast<float>(step) / 12 * glm::half_pi<float>();
        path.push_back(Vec3(100, 68, 0) + Vec3(std::sin(angle), -std::cos(angle), 0) * 8.0f);
    }
    path.push_back({108, 160, 0});

    auto& line = Place<LineRenderer>({});
    line.SetWidth(6);
    const auto drawnAlone = [](LineRenderer& shown, LineRenderer& hidden) {
        hidden.SetEnabled(false);
        shown.SetEnabled(true);
        const Frame& frame = Stage::Get().Record();
        std::vector<float> drawn;
        for (const Vertex& vertex : frame.Vertices) {
            drawn.insert(drawn.end(), {vertex.Position.x, vertex.Position.y, vertex.Position.z, vertex.Uv.x,
                                       vertex.Uv.y, vertex.Extra.x, vertex.Extra.y, vertex.Extra.z, vertex.Extra.w});
        }
        return std::pair(drawn, frame.Indices);
    };
    const auto expectDrawnAsAfresh = [&](const std::string& what, bool isWorldSpace = true) {
        auto& fresh = Place<LineRenderer>(line.GetNode().Position());
        fresh.SetWidth(6);
        fresh.SetWorldSpace(isWorldSpace);
        fresh.SetPoints(line.Points());
        EXPECT_TRUE(drawnAlone(line, fresh) == drawnAlone(fresh, line)) << what;
        fresh.GetNode().Destroy();
        line.SetEnabled(true);
    };

    // Grown from its start, its tip moving on between the points and past them.
    for (size_t count = 2; count <= path.size(); ++count) {
        for (const float reach : {0.3f, 0.7f, 1.0f}) {
            std::vector<Vec3> grown(path.begin(), path.begin() + static_cast<ptrdiff_t>(count));
            grown.back() = glm::mix(path[count - 2], path[count - 1], reach);
            line.SetPoints(grown);
            expectDrawnAsAfresh("grown to " + std::to_string(count) + " points");
        }
    }
    line.SetPoint(5, line.Point(5) + Vec3(0, 1, 0));
    expectDrawnAsAfresh("with a point of its bend moved");
    line.SetPointCount(line.PointCount() + 3);
    expectDrawnAsAfresh("with points added at the origin");
    line.SetPointCount(line.PointCount() - 6);
    expectDrawnAsAfresh("with its end cut off");
    line.SetPoints(path);
    line.Simplify(2);
    expectDrawnAsAfresh("simplified");
    // The earlier point first, so that a line that remembered only its last move would build from the wrong one.
    line.SetPoint(1, line.Point(1) + Vec3(0, 1, 0));
    line.SetPoint(2, line.Point(2) + Vec3(0, 1, 0));
    expectDrawnAsAfresh("with two points moved between pictures");
    line.SetWorldSpace(false);
    line.GetNode().SetPosition({5, 5, 0});
    line.SetPoints(path);
    expectDrawnAsAfresh("placed by its node", false);
    line.GetNode().SetPosition({0, 0, 0});
    line.SetWorldSpace(true);
    expectDrawnAsAfresh("back in the world");
}

namespace {

/// A side, a bend rounded in steps of about a pixel, as a board's arrows are, and another side.
std::vector<Vec3> BentPath() {
    std::vector<Vec3> path{{30, 60, 0}};
    for (int step = 0; step <= 12; ++step) {
        const float angle = static_cast<float>(step) / 12 * glm::half_pi<float>();
        path.push_back(Vec3(100, 68, 0) + Vec3(std::sin(angle), -std::cos(angle), 0) * 8.0f);
    }
    path.push_back({108, 160, 0});
    return path;
}

bool IsSameToTheBit(std::span<const Vec3> a, std::span<const Vec3> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

} // namespace

TEST_F(StageTest, ALineToldHowManyPointsLeadAsBeforeHoldsAndDrawsWhatALineThatComparedThemDoes) {
    const std::vector<Vec3> path = BentPath();
    // Grown from its start and cut back, each time with the count of the points that truly lead as before, or fewer.
    // The first is a word about points the line never held, from a caller that set another line before.
    std::vector<std::pair<std::vector<Vec3>, size_t>> steps{{{path[0], path[1]}, 2}};
    for (size_t count = 2; count <= path.size(); ++count) {
        for (const float reach : {0.3f, 1.0f}) {
            std::vector<Vec3> grown(path.begin(), path.begin() + static_cast<ptrdiff_t>(count));
            grown.back() = glm::mix(path[count - 2], path[count - 1], reach);
            steps.emplace_back(grown, count - 1 - count % 2);
        }
    }
    steps.emplace_back(path, path.size());
    steps.emplace_back(std::vector(path.begin(), path.begin() + 6), 6);
    steps.emplace_back(path, 0);

    auto& told = Place<LineRenderer>({});
    auto& compared = Place<LineRenderer>({});
    for (LineRenderer* line : {&told, &compared}) {
        line->SetWidth(6);
    }
    uint32_t revision = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [points, leading] = steps[i];
        revision = told.SetPoints(points, {leading, revision});
        compared.SetPoints(points);
        EXPECT_TRUE(IsSameToTheBit(told.Points(), compared.Points())) << "step " << i;
        compared.SetEnabled(false);
        const auto drawnAlone = [] {
            const Frame& frame = Stage::Get().Record();
            return std::vector<Vertex>(frame.Vertices.begin(), frame.Vertices.end());
        };
        const std::vector<Vertex> drawn = drawnAlone();
        ASSERT_FALSE(drawn.empty()) << "step " << i;
        compared.SetEnabled(true);
        told.SetEnabled(false);
        const std::vector<Vertex> drawnCompared = drawnAlone();
        told.SetEnabled(true);
        ASSERT_EQ(drawn.size(), drawnCompared.size()) << "step " << i;
        EXPECT_EQ(std::memcmp(drawn.data(), drawnCompared.data(), drawn.size() * sizeof(Vertex)), 0) << "step " << i;
    }
}

TEST_F(StageTest, AWordAboutALinesPointsHoldsOnlyUntilSomethingElseChangesThem) {
    const std::vector<Vec3> path = BentPath();
    std::vector<Vec3> moved = path;
    moved.back() += Vec3(4, 0, 0);
    std::vector<Vec3> elsewhere = path;
    for (Vec3& point : elsewhere) {
        point += Vec3(0, 3, 0);
    }
    const std::vector<std::pair<std::string, std::function<void(LineRenderer&)>>> changes{
        {"set without a word", [&](LineRenderer& line) { line.SetPoints(elsewhere); }},
        {"set with another caller's word",
         [&](LineRenderer& line) {
             line.SetPoints(elsewhere, {0, line.PointsRevision()});
         }},
        {"cut and lengthened",
         [&](LineRenderer& line) {
             line.SetPointCount(2);
             line.SetPointCount(static_cast<int>(path.size()));
         }},
        {"with a point moved", [&](LineRenderer& line) { line.SetPoint(1, line.Point(1) + Vec3(0, 1, 0)); }},
        {"simplified", [&](LineRenderer& line) { line.Simplify(2); }},
    };
    for (const auto& [what, change] : changes) {
        auto& line = Place<LineRenderer>({});
        const uint32_t revision = line.SetPoints(path, {});
        change(line);
        // The caller's word is true of the points it set: all but the tip lead as it set them.
        line.SetPoints(moved, {moved.size() - 1, revision});
        EXPECT_TRUE(IsSameToTheBit(line.Points(), moved)) << what;
        line.GetNode().Destroy();
    }

    // Where nothing came between, the word is taken without the points being read, which is what it spares, and a
    // false one leaves them wrong; where words are checked, it fails instead, and leaves the points as they were.
    auto& line = Place<LineRenderer>({});
    const uint32_t revision = line.SetPoints(path, {});
    if constexpr (ChecksVouchedPoints) {
        EXPECT_THROW(line.SetPoints(elsewhere, {elsewhere.size() - 1, revision}), ArgumentError);
        EXPECT_TRUE(IsSameToTheBit(line.Points(), path));
        // A word no further than the points that lead as set holds, however they differ after it.
        EXPECT_NO_THROW(line.SetPoints(moved, {moved.size() - 1, line.PointsRevision()}));
        EXPECT_TRUE(IsSameToTheBit(line.Points(), moved));
    } else {
        line.SetPoints(elsewhere, {elsewhere.size() - 1, revision});
        EXPECT_TRUE(
            IsSameToTheBit(std::span(line.Points()).first(path.size() - 1), std::span(path).first(path.size() - 1)));
        EXPECT_EQ(line.Points().back(), elsewhere.back());
    }
}

TEST_F(StageTest, WhatLiesUnderAGroupIsLeftToTheGroupToDraw) {
    int draws = 0;
    Node& group = Place<Sketch>(
                      {}, [](DrawList&) {}, true)
                      .GetNode();
    Node& inner = group.AddChild("Middle").AddChild("Inner");
    inner.Add<Sketch>([&](DrawList&) { ++draws; });
    Stage::Get().Record();
    EXPECT_EQ(draws, 0);

    inner.SetParent(Node::Root());
    Stage::Get().Record();
    EXPECT_EQ(draws, 1);

    inner.SetParent(group);
    Stage::Get().Record();
    EXPECT_EQ(draws, 1);
}

// What the groups draw is learnt once and kept while the tree keeps its shape, so each change must be seen.
TEST_F(StageTest, WhatAGroupDrawsIsLearntAgainWhenTheTreeOrTheGroupsChange) {
    int draws = 0;
    const auto counted = [&](Node& node) -> Sketch& { return node.Add<Sketch>([&](DrawList&) { ++draws; }); };
    auto& group = Place<Sketch>(
        {}, [](DrawList&) {}, true);
    Node& below = group.GetNode().AddChild("Below");
    Node& outside = Node::Root().AddChild("Outside");
    counted(outside);
    // Enabled later, while the tree keeps its shape.
    Sketch& hidden = counted(outside.AddChild("Hidden"));
    Sketch& loose = counted(Node::Root().AddChild("Loose"));
    hidden.SetEnabled(false);
    loose.SetEnabled(false);
    const auto drawnByStage = [&] {
        draws = 0;
        Stage::Get().Record();
        return draws;
    };
    EXPECT_EQ(drawnByStage(), 1);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a new node below the group", [&] { counted(below.AddChild("Late")); }},
        {"the group disabled", [&] { group.SetEnabled(false); }},
        {"the group enabled again", [&] { group.SetEnabled(true); }},
        {"a node moved in", [&] { outside.SetParent(below); }},
        {"a branch moved out", [&] { below.SetParent(Node::Root()); }},
        {"the branch moved back in", [&] { below.SetParent(group.GetNode()); }},
        {"a renderer enabled below the group", [&] { hidden.SetEnabled(true); }},
        {"a renderer enabled outside it", [&] { loose.SetEnabled(true); }},
    };
    const int expected[] = {1, 2, 1, 0, 2, 0, 0, 1};
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i].second();
        EXPECT_EQ(drawnByStage(), expected[i]) << changes[i].first;
    }
}

// The stage keeps the layers of its renderers' nodes, so each change of them must be seen.
TEST_F(StageTest, EachCameraDrawsWhatIsOnItsLayersAsTheyAreNow) {
    auto& overlay = View.GetNode().AddChild("Overlay").Add<Camera>();
    overlay.SetOrthographicSize(50);
    overlay.SetLayers(MaskOf(5));
    View.SetLayers(~MaskOf(5));
    // Lower case for the camera that shows a unit as a pixel, upper case for the overlay, which shows it as two.
    std::string drawn;
    const auto draw = [&drawn](char name) {
        return [&drawn, name](DrawList& list) {
            drawn += list.View().PixelsPerUnit > 1.5f ? static_cast<char>(std::toupper(name)) : name;
        };
    };
    Sketch& a = Place<Sketch>({100, 100, 0}, draw('a'));
    Sketch& b = Place<Sketch>({100, 100, 0}, draw('b'));
    Sketch& c = Place<Sketch>({100, 100, 0}, draw('c'));
    const auto record = [&] {
        drawn.clear();
        Stage::Get().Record();
        std::ranges::sort(drawn);
        return drawn;
    };
    EXPECT_EQ(record(), "abc");

    const std::pair<std::function<void()>, std::string> changes[] = {
        {[&] { b.GetNode().SetLayer(5); }, "Bac"},
        {[&] { a.SetEnabled(false); }, "Bc"},
        {[&] { b.GetNode().AddChild("Below").Add<Sketch>(draw('d')); }, "BDc"},
        {[&] { c.GetNode().SetLayer(5); }, "BCD"},
        {[&] { b.GetNode().SetLayer(0); }, "Cbd"},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(record(), expected);
    }
}

TEST_F(StageTest, AnOrderKeptFromTheLastPictureIsTheOneSortedAfresh) {
    std::string drawn;
    const auto place = [&](char name, int order, float distance) -> Sketch& {
        auto& sketch = Place<Sketch>({100, 100, distance}, [&drawn, name](DrawList&) { drawn += name; });
        sketch.SetSortingOrder(order);
        return sketch;
    };
    Sketch& a = place('a', 1, 0);
    Sketch& b = place('b', 0, 0);
    Sketch& c = place('c', 0, 10);
    const auto record = [&] {
        drawn.clear();
        Stage::Get().Record();
        return drawn;
    };
    EXPECT_EQ(record(), "cba") << "by order, then from far to near";
    EXPECT_EQ(record(), "cba");
    a.SetSortingOrder(-1);
    EXPECT_EQ(record(), "acb");
    c.GetNode().SetPosition({100, 100, -10});
    EXPECT_EQ(record(), "abc");
    b.SetEnabled(false);
    EXPECT_EQ(record(), "ac");
    b.SetEnabled(true);
    b.GetNode().SetPosition({100, 100, -20});
    EXPECT_EQ(record(), "acb");
}

TEST_F(StageTest, ABrokenRendererIsReportedAndTheRestIsStillDrawn) {
    Place<MeshRenderer>({}).SetMesh(Mesh{.Vertices = {{0, 0, 0}}, .Indices = {0, 1, 2}});
    Place<SpriteRenderer>({100, 100, 0}).SetSortingOrder(1);
    EXPECT_EQ(Stage::Get().Record().Indices.size(), 6u);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(StageTest, AMeshIsBuiltOnlyWhenDrawnAndOnlyOnce) {
    int builds = 0;
    auto& renderer = Place<MeshRenderer>({100, 100, 0});
    renderer.BuildWhenDrawn(Owner, [&] {
        ++builds;
        renderer.SetMesh(shapes::Sphere(5));
    });
    Step(3);
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(Stage::Get().Record().HasLitMeshes());
    Stage::Get().Record();
    EXPECT_EQ(builds, 1);
}

TEST_F(StageTest, OnlyWhatLitMeshesCoverIsLeftToMultisample) {
    const auto area = [] { return Stage::Get().Record().LitArea(); };
    // Around the shape by the margin, give or take a pixel of rounding.
    const auto near = [](std::optional<PixelRect> found, PixelRect expected) {
        return found && std::abs(found->Left - expected.Left) <= 1 && std::abs(found->Bottom - expected.Bottom) <= 1 &&
               std::abs(found->Right - expected.Right) <= 1 && std::abs(found->Top - expected.Top) <= 1;
    };
    Place<SpriteRenderer>({100, 100, 0}, Sprite(), Vec2(200));
    auto& unlit =
        Place<MeshRenderer>({150, 150, 0}, std::make_shared<Mesh>(shapes::Sphere(10)), Material{.Lit = false});
    EXPECT_EQ(area(), std::nullopt) << "flat things and unlit meshes";

    auto& ball = Place<MeshRenderer>({50, 60, 0}, std::make_shared<Mesh>(shapes::Sphere(10)), Material{});
    EXPECT_TRUE(near(area(), {38, 48, 62, 72})) << "the ball";

    unlit.SetMaterial({});
    EXPECT_TRUE(near(area(), {38, 48, 162, 162})) << "both balls";

    ball.GetNode().SetPosition({-100, 60, 0});
    unlit.GetNode().SetPosition({195, 100, 0});
    EXPECT_TRUE(near(area(), {183, 88, 200, 112})) << "what is off screen is left out";

    // A rod from behind the camera to in front of it.
    View.SetOrthographic(false);
    ball.SetMesh(shapes::Box({4, 4, 400}));
    ball.GetNode().SetPosition({100, 100, -500});
    EXPECT_EQ(area(), (PixelRect{0, 0, 200, 200})) << "a mesh behind the camera may cover anything";
}

TEST_F(StageTest, ASpriteKnowsItsSizeWithoutBeingDrawnAndAMissingOneIsAnError) {
    EXPECT_EQ(Sprite("particles/streak").Size(), Vec2(96, 24));
    EXPECT_FALSE(Sprite(""));
    EXPECT_THROW(Sprite("particles/none"), AssetError);

    Material material;
    EXPECT_TRUE(TryPopulate(material, R"({"Texture": "particles/dot"})", "material"));
    EXPECT_FALSE(TryPopulate(material, R"({"Texture": "particles/none"})", "material"));
    EXPECT_EQ(material.Texture.Name(), "particles/dot");
}

TEST_F(StageTest, TheAtlasHoldsSpritesAtTheSizeShownAndLetsGoWhenItIsFull) {
    SpriteAtlas atlas;
    const SpriteArt& icon = *Sprite("app/icon").Art();
    const SpriteRegion small = atlas.Region(icon, 0.25f);
    const float texels = (small.TopRight.x - small.BottomLeft.x) * static_cast<float>(small.Page->Width());
    EXPECT_GT(texels, 64);
    EXPECT_LT(texels, 128);
    EXPECT_FALSE(atlas.Trim());

    SpriteArt another = icon;
    for (int i = 0; i < 30; ++i) {
        ++another.Index;
        atlas.Region(another, 2);
    }
    const Texture* drawn = atlas.Region(another, 2).Page;
    EXPECT_TRUE(atlas.Trim());
    EXPECT_EQ(atlas.Bytes(), 30u * 512 * 512 * 4) << "the pages went; the pictures of their own just drawn stayed";
    EXPECT_EQ(atlas.Region(another, 2).Page, drawn);
    for (int frame = 0; frame < 9; ++frame) {
        atlas.Trim();
    }
    EXPECT_EQ(atlas.Bytes(), 0u) << "and go once undrawn";
}

TEST_F(StageTest, APictureGrowingPastItsLevelIsDrawnFromItForAFewFramesWhileItHasATexelForEachPixel) {
    // 256 units wide, in levels of 128, 91, 64... pixels.
    const SpriteArt& icon = *Sprite("app/icon").Art();
    const auto widthOf = [](const SpriteRegion& region) {
        return RoundToInt((region.TopRight.x - region.BottomLeft.x) * static_cast<float>(region.Page->Width()));
    };
    const auto shown = [](float pixels) { return pixels / 256; };
    const auto drawnFor = [&](SpriteAtlas& atlas, float pixels, int frames) {
        std::vector<int> widths;
        for (int frame = 0; frame < frames; ++frame) {
            atlas.Trim();
            widths.push_back(widthOf(atlas.Region(icon, shown(pixels))));
        }
        return widths;
    };

    // Shown 83 pixels wide, it wants the level of 128, as a popup's picture does at the top of its overshoot.
    SpriteAtlas atlas;
    ASSERT_EQ(widthOf(atlas.Region(icon, shown(64))), 91);
    EXPECT_EQ(drawnFor(atlas, 83, 15), std::vector<int>(15, 91));
    EXPECT_EQ(drawnFor(atlas, 64, 1), std::vector<int>{91}) << "back at its size";
    EXPECT_EQ(drawnFor(atlas, 83, 15), std::vector<int>(15, 91)) << "a second overshoot counts afresh";
    EXPECT_EQ(drawnFor(atlas, 83, 1), std::vector<int>{128}) << "one that stays that large is made sharp";

    // Past a texel for each pixel, the larger level is made at once.
    SpriteAtlas blurry;
    blurry.Region(icon, shown(64));
    EXPECT_EQ(drawnFor(blurry, 100, 1), std::vector<int>{128});
    // And a picture with nothing smaller held has its level at once.
    SpriteAtlas fresh;
    EXPECT_EQ(drawnFor(fresh, 83, 1), std::vector<int>{128});
}

/// The icon's scale in each frame, 0 for none: a picture of its own that must be kept while drawn, one on a page
/// growing past its level, which is made sharp once it stays, and a pause in which the first is let go.
std::vector<float> IconScales() {
    std::vector<float> scales(12, 2);
    scales.push_back(0.25f);
    scales.insert(scales.end(), 17, 83.0f / 256);
    scales.insert(scales.end(), 10, 0);
    scales.push_back(2);
    return scales;
}

bool IsSameRegion(const SpriteRegion& a, const SpriteRegion& b) {
    return a.BottomLeft == b.BottomLeft && a.TopRight == b.TopRight && a.Page->Width() == b.Page->Width();
}

TEST_F(StageTest, ARegionAskedForAgainIsTheOneAskedForOnce) {
    const SpriteArt& icon = *Sprite("app/icon").Art();
    SpriteArt other = icon;
    ++other.Index;
    const std::vector<float> scales = IconScales();

    SpriteAtlas once;
    SpriteAtlas twice;
    for (size_t frame = 0; frame < scales.size(); ++frame) {
        ASSERT_EQ(once.Trim(), twice.Trim()) << frame;
        if (frame % 5 == 4) {
            once.Region(other, 1);
            twice.Region(other, 1);
        }
        if (const float scale = scales[frame]; scale > 0) {
            const SpriteRegion& fresh = once.Region(icon, scale);
            twice.Region(icon, scale);
            EXPECT_TRUE(IsSameRegion(fresh, twice.Region(icon, scale))) << frame;
        }
        EXPECT_EQ(once.Bytes(), twice.Bytes()) << frame;
    }
}

// Each of a board's heads, turned its own way, asks for its region at a scale a rounding from the others'.
TEST_F(StageTest, ARegionAskedForAtAnotherScaleIsTheOneAskedForAfresh) {
    const SpriteArt& icon = *Sprite("app/icon").Art();
    SpriteArt other = icon;
    ++other.Index;
    const std::vector<float> scales = IconScales();
    const auto then = [](float scale) {
        return std::array{std::nextafter(scale, 0.0f), std::nextafter(scale, 10.0f), scale, scale / 8, scale};
    };

    SpriteAtlas reused;
    SpriteAtlas afresh;
    for (size_t frame = 0; frame < scales.size(); ++frame) {
        ASSERT_EQ(reused.Trim(), afresh.Trim()) << frame;
        if (const float scale = scales[frame]; scale > 0) {
            reused.Region(other, 1);
            afresh.Region(other, 1);
            reused.Region(icon, scale);
            afresh.Region(icon, scale);
            for (const float next : then(scale)) {
                // Another picture between spares the second atlas anything kept of the last ask.
                afresh.Region(other, 1);
                const SpriteRegion& fresh = afresh.Region(icon, next);
                EXPECT_TRUE(IsSameRegion(fresh, reused.Region(icon, next))) << frame << " " << next;
            }
        }
        EXPECT_EQ(reused.Bytes(), afresh.Bytes()) << frame;
    }
}

TEST_F(StageTest, TheAtlasLetsGoOfWhatClosedScreensLeftUndrawn) {
    const SpriteArt& icon = *Sprite("app/icon").Art();
    auto another = [&icon, index = icon.Index]() mutable {
        SpriteArt art = icon;
        art.Index = ++index;
        return art;
    };
    // Eight frames go by without a picture of its own before it counts as left behind, and two for one on a page.
    const auto drawOnly = [](SpriteAtlas& atlas, const SpriteArt& art, float size, int frames) {
        bool forgot = false;
        for (int frame = 0; frame < frames; ++frame) {
            forgot = atlas.Trim() || forgot;
            atlas.Region(art, size);
        }
        return forgot;
    };

    // Pictures too large for a page each have a texture of their own, and go alone.
    SpriteAtlas atlas;
    const Texture* shown = atlas.Region(icon, 2).Page;
    ASSERT_EQ(shown->Width(), icon.Info.Levels[icon.LevelFor(2)].Width) << "a texture of its own";
    const size_t one = atlas.Bytes();
    const SpriteArt backdrop = another();
    atlas.Region(backdrop, 2);
    EXPECT_EQ(atlas.Bytes(), 2 * one);
    EXPECT_FALSE(drawOnly(atlas, icon, 2, 8));
    EXPECT_EQ(atlas.Bytes(), 2 * one) << "not yet";
    EXPECT_FALSE(drawOnly(atlas, icon, 2, 1));
    EXPECT_EQ(atlas.Bytes(), one) << "the undrawn one went, the shown one stayed";
    EXPECT_EQ(atlas.Region(icon, 2).Page, shown);
    EXPECT_TRUE(atlas.Region(backdrop, 2).Page) << "and it comes back when drawn again";
    EXPECT_EQ(atlas.Bytes(), 2 * one);

    // On the pages, what goes undrawn is kept up to a MiB, and then the pages are forgotten.
    SpriteAtlas pages;
    EXPECT_FALSE(drawOnly(pages, icon, 0.25f, 1));
    for (int i = 0; i < 12; ++i) {
        pages.Region(another(), 0.25f);
    }
    EXPECT_FALSE(drawOnly(pages, icon, 0.25f, 12)) << "a few small pictures left behind stay";
    for (int i = 0; i < 24; ++i) {
        pages.Region(another(), 0.6f);
    }
    const size_t full = pages.Bytes();
    EXPECT_FALSE(drawOnly(pages, icon, 0.25f, 2));
    EXPECT_TRUE(drawOnly(pages, icon, 0.25f, 1)) << "many are";
    EXPECT_LT(pages.Bytes(), full);

    // A shelf is as wide as its page, and the GPU holds all of it: one of only what went undrawn counts whole.
    SpriteAtlas shelves;
    EXPECT_FALSE(drawOnly(shelves, icon, 0.25f, 1));
    for (const float pixels : {90, 128, 181}) {
        shelves.Region(another(), pixels / 256);
    }
    EXPECT_FALSE(drawOnly(shelves, icon, 0.25f, 2)) << "each on a shelf of its own: 459 KiB of pictures";
    EXPECT_TRUE(drawOnly(shelves, icon, 0.25f, 1)) << "on 2.3 MiB of rows";
}

} // namespace
