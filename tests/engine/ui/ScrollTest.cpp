/*
 * Checks scroll areas, a carousel and a list that reuses its cells, driven by simulated touches,
 * the wheel and direct calls. Movements that take time are awaited with Until or Wait, and offsets
 * or visible rows are then compared. Offsets grow towards the end of the content. The list in
 * ScrollTest has 4000 units of content in a view of 1000, so it stops at 3000.
 */
#include "UiTest.h"
#include "engine/ui/scroll/Carousel.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace engine::ui {
namespace {

/// A list of ten buttons, 1000 high, on the first of a pager's two pages.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        Pager.Content().Wide(2 * 1440);
        List.At(Anchor::Left).Size(1440, 1000).Content().AsColumn({.Fill = true});
        for (int row = 0; row < 10; ++row) {
            AddHeardButton(List.Content(), std::to_string(row)).Tall(400);
        }
        Step();
    }

    // Declared before the list, which is created inside its content and so needs it to exist.
    // Without inertia it stays where a drag leaves it.
    ScrollArea& Pager = AddScrollArea(Screen, "Pager", {.Along = Horizontal, .Inertia = false}).Stretch();
    ScrollArea& List = AddScrollArea(Pager.Content(), "List");
};

TEST_F(ScrollTest, ADragGoesToTheAreaThatMovesItsWayAndCancelsTheClick) {
    // 400 units along the list and only 40 across, so the list takes the whole drag and the pager
    // none of it.
    Drag({0, -200}, {40, 200});
    EXPECT_NEAR(List.Offset(), 400, 1);
    EXPECT_EQ(Pager.Offset(), 0);

    Drag({300, 0}, {0, 40});
    EXPECT_NEAR(List.Offset(), 400, 1);
    EXPECT_NEAR(Pager.Offset(), 300, 1);
    EXPECT_EQ(Heard, "");

    Drag({0, 0}, {0, 15});
    // 15 units are too few to count as a drag, so this is a click. With the list at 400, the
    // middle of the screen is 900 down the content, in row 2 (800 to 1200).
    EXPECT_EQ(Heard, "2 ");
}

TEST_F(ScrollTest, AFlickGlidesAndATapCatchesItWithoutClicking) {
    Flick({0, -200}, {0, 100});
    // The finger itself moved the list by 300 at most. Anything past 600 comes from the glide.
    EXPECT_LT(List.Offset(), 600);
    Until([&] { return List.Offset() > 600; }, "the flick to glide on");

    Tap({0, 0});
    const float caughtAt = List.Offset();
    // Long enough for a glide that the tap did not catch to have moved the list on.
    Wait(0.5f);
    EXPECT_EQ(List.Offset(), caughtAt);
    // The tap that stops a glide must not also click the row under it.
    EXPECT_EQ(Heard, "");
}

TEST_F(ScrollTest, ItResistsPastItsEndsAndComesToRestOnThem) {
    Drag({0, 400}, {0, -400});
    EXPECT_LT(List.Offset(), -100);
    // The finger travelled 800 past the top, but the list gave way by less than half of that.
    EXPECT_GT(List.Offset(), -400);
    Until([&] { return List.Offset() == 0; }, "the list to spring back to its top");

    List.SetOffset(2000);
    Flick({0, -400}, {0, 400});
    EXPECT_NE(List.Offset(), 3000);
    Until([&] { return List.Offset() == 3000; }, "the list to come to rest on its end");
    Engine::TakeRedrawRequest();
    // Once at rest the list must stop asking for frames, so the earlier request is cleared first.
    Step();
    EXPECT_FALSE(Engine::TakeRedrawRequest());
}

TEST_F(ScrollTest, TheWheelAndCodeMoveItAndAreReported) {
    float reported = -1;
    List.OnScrolled.Subscribe(Owner, [&](Vec2 position) { reported = position.y; });
    List.Content().SetAnchoredY(750);
    Step();
    // The reported position runs from 1 at the top to 0 at the end: 1 - 750 / 3000 = 0.75.
    EXPECT_FLOAT_EQ(reported, 0.75f);

    Input::Get().MouseMove(ToScreen({0, 0}));
    Input::Get().Wheel(-50);
    Until([&] { return reported == 0; }, "the wheel's scroll to be reported");

    List.Reveal(dynamic_cast<Node&>(List.Content().Child(2)));
    // Coming from the end, the list stops as soon as the top of row 2 is reached, at 2 * 400.
    EXPECT_NEAR(List.Offset(), 800, 0.01f);
}

using CarouselTest = UiTest;

TEST_F(CarouselTest, ItSettlesWithACardInTheMiddle) {
    Carousel& carousel = AddCarousel(Screen, "Offers", 40).Size(1200, 500);
    carousel.OnPageCentred.Subscribe(Owner, [this](int page, int) { Heard += std::to_string(page); });
    Node& first = Box(carousel.Content()).Size(800, 400);
    Box(carousel.Content()).Size(800, 400).Hidden();
    Node& second = Box(carousel.Content()).Size(800, 400);
    carousel.Initialize();
    EXPECT_EQ(PlaceOf(first), "-400 -200 800 400");

    // A slow drag of less than half a card returns to the same card, while the shorter but faster
    // flick below moves on.
    Drag({0, 0}, {-300, 0});
    EXPECT_NE(PlaceOf(first), "-400 -200 800 400");
    Until([&] { return PlaceOf(first) == "-400 -200 800 400"; }, "the first card to settle back in the middle");

    // The second flick finds no further card and has to come back to the same one.
    for (int flick = 0; flick < 2; ++flick) {
        Flick({0, 0}, {-150, 0});
        EXPECT_NE(PlaceOf(second), "-400 -200 800 400");
        Until([&] { return PlaceOf(second) == "-400 -200 800 400"; }, "the second card to settle in the middle");
    }
    // Each page is reported once, not again when a card settles back. The hidden card has no
    // number, so the second shown card is page 1.
    EXPECT_EQ(Heard, "01");
}

struct NumberCell : ListCell {
    int Shown = -1;
};

/// A thousand rows of 100 units in a list that is 450 high.
class RecyclingListTest : public UiTest, public Object, public ListSource {
protected:
    // The body runs after the members are initialised, so the list may ask for the row count right
    // away.
    RecyclingListTest() { List.SetSource(*this); }

    int GetNumberOfCells() override { return Rows; }
    float GetCellViewSize(int) override { return 100; }
    ListCell& GetCellView(RecyclingList& list, int dataIndex) override {
        // The cell may have shown another row before, so its number is set on every call and not
        // just on creation.
        auto& cell =
            list.TakeCell<NumberCell>([](Node& parent) -> NumberCell& { return Box(parent).Add<NumberCell>(); });
        cell.Shown = dataIndex;
        return cell;
    }

    std::string ShownRows() const {
        std::string rows;
        for (const auto& cell : List.ActiveCells()) {
            rows += fmt::format("{} ", cell.As<NumberCell>()->Shown);
        }
        return rows;
    }

    // Shared by the jumps and the waits, so that they stay in step.
    static constexpr float JumpSeconds = 0.5f;

    ListJump SlowJump(const std::string& name) {
        return {.Seconds = JumpSeconds, .OnComplete = [this, name] { Heard += name + " "; }};
    }

    int Rows = 1000;
    RecyclingList& List = AddRecyclingList(Screen, "Map").Size(600, 450);
};

TEST_F(RecyclingListTest, OnlyTheRowsInViewHaveCells) {
    EXPECT_EQ(ShownRows(), "0 1 2 3 4 ");
    List.JumpTo(500, {.ViewOffset = 0.5f, .CellOffset = 0.5f});
    // Both offsets of 0.5 put the middle of row 500, at 50050, in the middle of the view, which
    // then spans 49825 to 50275.
    EXPECT_EQ(ShownRows(), "498 499 500 501 502 ");
    EXPECT_EQ(PlaceOf(dynamic_cast<Node&>(List.CellAt(500)->GetNode())), "-300 -50 600 100");
    EXPECT_EQ(List.CellAt(3), nullptr);

    Drag({0, 100}, {0, -100});
    EXPECT_EQ(ShownRows(), "496 497 498 499 500 ");
    // Cells that leave the view are used again, so two jumps' worth of rows must not pile up as
    // children.
    EXPECT_LE(List.Content().ChildCount(), 6);

    List.SetLookAhead(200);
    // Looking ahead adds two rows on the side the list last moved towards, and none after row 500.
    EXPECT_EQ(ShownRows(), "494 495 496 497 498 499 500 ");
}

TEST_F(RecyclingListTest, ReloadingKeepsThePlaceWhileThereIsOne) {
    List.JumpTo(20);
    List.ReloadData();
    EXPECT_EQ(List.Offset(), 2000);

    Rows = 6;
    List.ReloadData();
    // Six rows are 600 high and the view 450, so the old offset of 2000 is cut to 150, which hides
    // only row 0.
    EXPECT_EQ(ShownRows(), "1 2 3 4 5 ");

    Rows = 0;
    List.ReloadData();
    // With no rows at all, a jump must do nothing and a position has no index.
    List.JumpTo(3);
    EXPECT_EQ(ShownRows(), "");
    EXPECT_EQ(List.IndexAtPosition(0), -1);
}

TEST_F(RecyclingListTest, AJumpCompletesOnceUnlessTheListIsHidden) {
    List.JumpTo(100, SlowJump("first"));
    Wait(JumpSeconds / 2);
    EXPECT_NEAR(List.Offset(), 5000, 400);

    // This cuts the first jump short halfway, yet "first" is still heard, so a replaced jump
    // completes. Row 5000 does not exist, and the jump ends at the last offset instead.
    List.JumpTo(5000, SlowJump("second"));
    Until([&] { return List.Offset() == List.MaxOffset(); }, "the second jump to reach the end");

    List.JumpTo(0, SlowJump("third"));
    List.SetActive(false);
    List.SetActive(true);
    // Past the moment at which the third jump would have completed.
    Wait(JumpSeconds + 0.1f);
    EXPECT_EQ(Heard, "first second ");
}

} // namespace
} // namespace engine::ui
