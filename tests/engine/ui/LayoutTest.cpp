/*
 * Checks where nodes end up under anchors, columns, rows and grids, and when layout runs again.
 * Most expectations compare PlaceOf, which gives a node's left, bottom, width and height with the
 * origin in the middle of the screen. Prose stands in for wrapping content, and its counter
 * reveals whether a frame measured anything.
 */
#include "UiTest.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

/// Behaves like a text: it has an area, and wraps to a narrower width by growing taller.
class Prose : public Node {
public:
    float PreferredWidth() override { return Length; }
    // Depends on the current width, so a layout has to settle the width first. At a width of 400,
    // 1000 / 400 rounds up to 3 lines of 50.
    float PreferredHeight() override {
        ++Measurements;
        return 50 * std::ceil(Length / Width());
    }

    float Length = 1000;
    int Measurements = 0;
};

TEST_F(LayoutTest, TheCanvasWidensOrLengthensWithTheWindow) {
    Node& corner = Box(Screen).At(Anchor::TopRight).Size(100);
    // The canvas never gets smaller than 1440 by 3120. A wider window adds width, 900 * 3120 /
    // 1200 = 2340, and a longer one adds height, 1050 * 1440 / 450 = 3360.
    const std::pair<Vec2Int, Vec2> cases[] = {
        {{540, 1170}, {1440, 3120}}, {{900, 1200}, {2340, 3120}}, {{450, 1050}, {1440, 3360}}};
    for (const auto& [window, canvas] : cases) {
        Engine::Current().SetScreenSize(window);
        Step();
        EXPECT_NEAR(glm::distance(Screen.RectSize(), canvas), 0, 0.01f);
        EXPECT_NEAR(glm::distance(Screen.WorldToScreen(corner.Position()), Vec2(window)), 0, 0.01f);
    }
}

TEST_F(LayoutTest, AnchorsFollowTheParentAtOnce) {
    Node& card = Box(Screen).Size(400, 200);
    Node& fill = Box(card).Stretch({10, 20, 30, 40});
    Node& bar = Box(card).Dock(Edge::Top, 50, {8, 4});
    Node& badge = Box(card).At(Anchor::TopRight, {-10, 0}, Anchor::Center).Size(40);

    card.SetRectSize({600, 400});
    EXPECT_EQ(fill.RectSize(), Vec2(560, 340));
    // The insets are left, top, right and bottom: 600 - 10 - 30 = 560 wide and 400 - 20 - 40 = 340
    // high. No frame is stepped between the resize and these checks.
    EXPECT_EQ(PlaceOf(fill), "-290 -160 560 340");
    EXPECT_EQ(PlaceOf(bar), "-292 146 584 50");
    EXPECT_EQ(PlaceOf(badge), "270 180 40 40");

    bar.PivotAt(Anchor::BottomLeft);
    // Moving the pivot changes the reference point, not the rectangle.
    EXPECT_EQ(PlaceOf(bar), "-292 146 584 50");
}

TEST_F(LayoutTest, LocalAndAnchoredPositionsStayInStepThroughMovesAndReparenting) {
    Node& card = Box(Screen).Size(400).At(100, 0);
    Node& dot = Box(card).At(Anchor::Left).Size(20);
    dot.SetLocalPosition({-150, 30, 0});
    // The left anchor lies at -200 in the card, so -150 is 50 away from it.
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(50, 30));

    const std::string before = PlaceOf(dot);
    dot.SetParent(Screen);
    EXPECT_EQ(PlaceOf(dot), before);
    // The dot stays at 100 - 150 = -50 on the screen, whose left edge is at -720.
    EXPECT_NEAR(dot.AnchoredPosition().x, 670, 0.01f);
}

TEST_F(LayoutTest, AColumnHugsItsShownChildrenAndWrapsProse) {
    Node& column = Column(Screen, {.Gap = 10, .Padding = 20}).Wide(440);
    Node& icon = Box(column).Size(100);
    auto& prose = column.AddChild<Prose>("Prose");
    Node& extra = Box(column).Size(300).Hidden();
    Node& backdrop = Box(column).Stretch();

    // The stretched backdrop takes no place in the column but fills it. The height is 20 + 100 +
    // 10 + 150 + 20 = 300, without the hidden box or a gap for it.
    EXPECT_EQ(PlaceOf(backdrop), "-220 -150 440 300");
    EXPECT_EQ(PlaceOf(icon), "-50 30 100 100");
    EXPECT_EQ(PlaceOf(prose), "-200 -130 400 150");

    extra.SetActive(true);
    Step();
    EXPECT_EQ(column.Height(), 610);
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSqueezesOnlyWhatHasNoSize) {
    Node& row = Row(Screen, {.Gap = 10, .Align = Anchor::TopLeft}).Size(1020, 100);
    Node& fixed = Box(row).Size(100, 40);
    Node& one = Box(row).FillWidth().FillHeight();
    Node& two = Box(row).FillWidth(2).Tall(10);
    EXPECT_EQ(PlaceOf(fixed), "-510 10 100 40");
    // After the fixed 100 and two gaps, 900 units are left, shared 1 to 2 as 300 and 600.
    EXPECT_EQ(PlaceOf(one), "-400 -50 300 100");
    EXPECT_EQ(PlaceOf(two), "-90 40 600 10");

    auto& prose = row.AddChild<Prose>("Prose");
    // Prose would like 1000 but gets the 890 left by the fixed box and three gaps. The filling
    // boxes shrink to nothing, yet keep their gaps.
    EXPECT_EQ(PlaceOf(prose), "-380 -50 890 100");
    EXPECT_EQ(fixed.Width(), 100);
}

TEST_F(LayoutTest, AGridSharesItsWidthAndGrowsByRows) {
    Node& grid = Grid(Screen, {.Columns = 3, .Gap = {10, 20}}).Wide(320);
    for (int i = 0; i < 3; ++i) {
        Box(grid);
    }
    Node& fourth = Box(grid);
    // Two gaps of 10 leave 300 for three columns, and cells without a size are square: two rows of
    // 100 and a gap of 20 make 220.
    EXPECT_EQ(PlaceOf(grid), "-160 -110 320 220");
    EXPECT_EQ(PlaceOf(fourth), "-160 -110 100 100");
}

TEST_F(LayoutTest, AnItemMovedOffItsPlaceIsLeftAloneUntilThePlaceChanges) {
    Node& row = Row(Screen, {.Align = Anchor::Left}).Size(600, 100);
    Node& first = Box(row).Size(100);
    Node& sliding = Box(row).Size(100);
    Node& last = Box(row).Size(100);
    Step();
    sliding.SetAnchoredX(500);
    // Resizing the last box runs the layout again without changing the place of the sliding one,
    // which must keep its offset.
    last.Wide(120);
    Step();
    EXPECT_EQ(sliding.AnchoredPosition().x, 500);

    // Now the place itself moves, from the second to the first, and the row takes the box back.
    first.Destroy();
    Step();
    EXPECT_EQ(PlaceOf(sliding), "-300 -50 100 100");
}

TEST_F(LayoutTest, AStillFrameMeasuresNothingAndAsksForNoRedraw) {
    auto& prose = Column(Screen).Wide(400).AddChild<Prose>("Prose");
    Panel& panel = AddPanel(Screen).Size(100);
    Step();
    prose.Measurements = 0;
    // Clears the request left by the set-up, so that only later changes can raise one.
    Engine::TakeRedrawRequest();

    // The alpha is already 1, and setting the same value must not count as a change.
    panel.SetAlpha(1);
    Step(3);
    EXPECT_EQ(prose.Measurements, 0);
    EXPECT_FALSE(Engine::TakeRedrawRequest());

    panel.SetAlpha(0.5f);
    EXPECT_TRUE(Engine::TakeRedrawRequest());
}

} // namespace
} // namespace engine::ui
