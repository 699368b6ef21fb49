/*
 * Drives the board camera with drags, flicks, pinches and taps, and checks where it comes to rest
 * and whether an arrow was tapped by mistake. Gestures are given in screen pixels, while ScreenOf
 * and TapCell start from a column and row. Most results are read after UntilCameraRests, because
 * the camera may go on moving once the fingers are gone. Tests that pan go to the second level
 * first. The last two compare the outer edges of a tall board with the tutorial's texts on two
 * shapes of screen.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "engine/ui/Canvas.h"
#include "puzzle/config/InputConfig.h"

class BoardGestures : public BoardTest {
protected:
    static CameraConfig& Settings() { return Configs::GameConfigs().CameraConfig(); }

    /// The first level does not pan.
    void StartSecond(const LevelBuilder& level) {
        Start(level, level);
        GoToNextLevel();
    }

    Vec3 Position() { return BoardCamera().GetCameraPosition(); }
    float Size() { return BoardCamera().GetCamera()->OrthographicSize(); }

    /// Waits until no gesture drives the camera and it holds still from one frame to the next.
    void UntilCameraRests() {
        // The lambda keeps the last position and size between calls. On the first call the
        // optional is empty and equals nothing, so at least two looks are needed. The comparison
        // is exact, so a camera that still creeps does not count as resting.
        WaitUntil([this, last = std::optional<std::pair<Vec3, float>>()]() mutable {
            const std::pair now{Position(), Size()};
            return std::exchange(last, now) == now && BoardCamera().CameraState() == CameraStates::Idle;
        });
    }
};

namespace {

/// Too large to open whole, with a free arrow in the middle and one in a corner.
LevelBuilder Wide() {
    // Arrow 0 is the one in the middle and leaves to the right; arrow 1 leaves to the left from
    // the corner.
    return LevelBuilder(41, 41).Arrow({{21, 20}, {20, 20}}).Arrow({{0, 0}, {1, 0}});
}

} // namespace

TEST_F(BoardGestures, ALargeBoardIsShownWholeBeforePlayBeginsZoomedIn) {
    Start(Wide());
    Systems().GameSystem().RestartGame();
    WaitUntil([&] { return Blockers().contains("InitialCameraAnimation"); });
    float largest = 0;
    WaitUntil([&] {
        // The whole board is in view only for a moment, so the largest size is gathered frame by
        // frame until play begins.
        largest = std::max(largest, Size());
        return BoardCamera().IsInGamePlay();
    });
    EXPECT_GE(largest, BoardCamera().GetCameraDefaultSize());
    EXPECT_EQ(Size(), Settings().InitialZoomMin);
    EXPECT_FALSE(Blockers().contains("InitialCameraAnimation"));
}

TEST_F(BoardGestures, ABoardStaysWholeWhenTheWindowIsMadeNarrower) {
    Start(LevelBuilder(12, 6).Arrow({{0, 0}, {1, 0}}).Arrow({{11, 5}, {10, 5}}));
    Engine::Current().SetScreenSize({360, 1170});
    // The arrows sit in opposite corners, so both outer columns have to be back inside the new
    // width of 360.
    WaitUntil([] { return ScreenOf(0, 0).x > 0 && ScreenOf(11, 5).x < 360; });
}

TEST_F(BoardGestures, ADragCarriesTheBoardAlongExceptOnTheFirstLevelAndMovesNoArrow) {
    Start(Wide(), Wide());
    const Vec2 from = ScreenOf(20, 20);
    Drag(from, from + Vec2(150, 0), 1.0f);
    // Exact, as the first level must not move at all.
    EXPECT_EQ(ScreenOf(20, 20), from);

    GoToNextLevel();
    Drag(from, from + Vec2(150, 0), 1.0f);
    UntilCameraRests();
    EXPECT_NEAR(ScreenOf(20, 20).x, from.x + 150, 25);
    // The drag began on arrow 0, which is free, so it would be gone if the press had counted as a
    // tap.
    EXPECT_EQ(ArrowIds(), (Ids{0, 1}));
}

TEST_F(BoardGestures, ABoardDraggedPastItsEdgeGlidesBack) {
    StartSecond(Wide());
    // Each drag carries the board 440 pixels to the right, which moves the camera left. Together
    // they go past the limit, and the camera has to come back to it exactly.
    for (int drag = 0; drag < 3; ++drag) {
        Drag({60, 600}, {500, 600}, 0.6f);
    }
    UntilCameraRests();
    const CameraLimits& limits = BoardCamera().Limits();
    EXPECT_EQ(Position().x, limits.FramedPosition.x - limits.PanningRange.x);
}

TEST_F(BoardGestures, AFlickRunsOnAndATapDuringItIsIgnored) {
    StartSecond(Wide());
    Drag({200, 600}, {400, 600}, 0.1f);
    ASSERT_EQ(BoardCamera().CameraState(), CameraStates::Flick);
    const float released = Position().x;
    // This tap falls on a free arrow while the board still runs. The same tap works further down
    // once the camera rests.
    TapCell(20, 20);
    EXPECT_FALSE(Arrows().IsAnyArrowMoving());
    UntilCameraRests();
    // A drag to the right lowers the camera's x, so running on means that x falls further.
    EXPECT_LT(Position().x, released - 2);

    TapCell(20, 20);
    EXPECT_TRUE(Arrows().IsAnyArrowMoving());
}

TEST_F(BoardGestures, AQuickTapAfterAPanDoesNotFlingTheBoard) {
    StartSecond(Wide());
    Drag({100, 600}, {140, 600}, 0.06f);
    // Lands away from where the pan ended and right after it. The jump between the two points must
    // not be taken for speed.
    TapAt({450, 400});
    EXPECT_EQ(BoardCamera().CameraState(), CameraStates::Idle);
    UntilCameraRests();
    EXPECT_NEAR(Position().x, BoardCamera().Limits().FramedPosition.x, 2);
}

TEST_F(BoardGestures, APinchZoomsAboutItsMiddleWithinTheLimits) {
    Start(Wide());
    const Vec2 middle{270, 300};
    // The point of the board under the middle of the pinch, taken before the zoom. Afterwards it
    // has to be within 4 pixels of the same place. The board lies in the x-z plane, so z serves as
    // the row.
    const Vec3 pinched = BoardCamera().GetCamera()->ScreenToWorld({middle, 0});
    Game.Pinch(3, middle);
    UntilCameraRests();
    EXPECT_LT(Size(), Settings().InitialZoomMin - 5);
    EXPECT_LT(glm::distance(ScreenOf(pinched.x, pinched.z), middle), 4);

    // Four strong pinches would zoom out far beyond the limit, so the size must stop at the limit
    // itself.
    for (int pinch = 0; pinch < 4; ++pinch) {
        Game.Pinch(0.1f);
    }
    UntilCameraRests();
    EXPECT_EQ(Size(), BoardCamera().GetCameraDefaultSize() + Settings().ZoomMaxOffset);
}

TEST_F(BoardGestures, AFingerThatRestedOnAnArrowThroughAPinchDoesNotTapIt) {
    Start(Wide());
    const Vec2 arrow = ScreenOf(20, 20);
    Input& input = Input::Get();
    input.PointerDown(0, arrow);
    Step();
    input.PointerDown(1, arrow + Vec2(80, 0));
    Step();
    // The first finger never moves and lifts where it went down, so only the second finger's visit
    // tells this from a tap.
    input.PointerUp(1, arrow + Vec2(80, 0));
    Step(2);
    input.PointerUp(0, arrow);
    Step(2);
    EXPECT_FALSE(Arrows().IsAnyArrowMoving());
}

TEST_F(BoardGestures, APressHeldTooLongIsNoTap) {
    Start(Wide());
    // A little longer than the longest press that still counts as a tap.
    Drag(ScreenOf(20, 20), ScreenOf(20, 20), Configs::GameConfigs().InputConfig().TapMaxDuration + 0.1f);
    EXPECT_EQ(ArrowIds(), (Ids{0, 1}));
    EXPECT_FALSE(Arrows().IsAnyArrowMoving());
}

TEST_F(BoardGestures, AnEmptyOrInvertedZoomRangeIsOneFixedSize) {
    Start(Wide(), Wide());
    Settings().UseFixZoomOut = true;
    // MinZoom as the largest size leaves a range with no width, and 0 turns it upside down. Either
    // way the size must be MinZoom, and the position must not become infinite or NaN.
    for (const float largest : {Settings().MinZoom, 0.0f}) {
        Settings().FixMaxZoomOut = largest;
        GoToNextLevel();
        Game.Pinch(0.3f);
        Drag({200, 600}, {300, 600}, 0.5f);
        UntilCameraRests();
        EXPECT_EQ(Size(), Settings().MinZoom);
        EXPECT_TRUE(std::isfinite(Position().x));
    }
}

TEST_F(BoardGestures, AZoomThatIsReplacedStillCallsBackOnce) {
    Start(Wide());
    int calls = 0;
    BoardCamera().ZoomIn(10, 0.5f, [&] { ++calls; });
    Step(5);
    // Takes over from the zoom that began five frames ago. Its callback must neither be lost nor
    // run a second time.
    BoardCamera().ZoomOutForLevelComplete();
    WaitUntil([&] { return Size() == BoardCamera().GetCameraDefaultSize(); });
    EXPECT_EQ(calls, 1);
}

TEST_F(BoardGestures, ABoardLargerThanTheScreenCanBeClearedByDraggingAndTapping) {
    // The bomb is arrow 2 and is blocked by arrow 3, whose tail lies at (40, 39). Arrow 3 has to
    // go first, which takes the count from 2 to 1, and the bomb has to follow before another arrow
    // leaves.
    StartSecond(Wide().Bomb({{39, 39}, {38, 39}}, 2).Arrow({{40, 40}, {40, 39}}));
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(Game.MakeMove());
    }
    Settle();
    EXPECT_EQ(ArrowIds().size(), 1u);
    EXPECT_FALSE(Puzzle().IsLevelFailed());
}

TEST_F(BoardGestures, ABombOutOfSightIsShownBeforeItBlasts) {
    // Sits near the far corner, well away from the middle where play begins. The one arrow that
    // leaves takes its count to 0.
    Start(Wide().Bomb({{40, 39}, {39, 39}}, 1));
    TapCell(20, 20);
    EXPECT_EQ(Blockers(), Tags{"TargetedPanning"});
    // The blast's tag appears only after the panning one is gone, so by now the camera must have
    // reached the bomb at columns 39 and 40.
    WaitUntil([&] { return Blockers() == Tags{"BombBlast"}; });
    EXPECT_NEAR(Position().x, 39, 1);
}

TEST_F(BoardGestures, TheTutorialsTipHidesNoArrowOfABoardThatFillsTheScreen) {
    // Taller than either shape of phone has room for, so that the board reaches from margin to margin.
    constexpr int Columns = 10;
    constexpr int Rows = 30;
    puzzle::QuivarnLevelData level =
        LevelBuilder(Columns, Rows).Arrow({{1, Rows - 1}, {0, Rows - 1}}).Arrow({{Columns - 2, 0}, {Columns - 1, 0}});
    level.IsFtueLevel = true;
    for (const Vec2Int& screen : {Vec2Int{432, 1008}, Vec2Int{768, 1024}}) {
        Game.Options.ScreenSize = screen;
        Start(level);
        WaitUntil([&] { return Game.IsShown("GameplayTutorialView/Tip"); });
        UntilCameraRests();
        auto& tip =
            dynamic_cast<ui::Node&>(*Node::Root().FindDescendant("GameplayTutorialView")->FindDescendant("Tip"));
        const float tipBottom = ui::Canvas::Of(tip)->WorldToScreen(tip.ToWorld(Vec3(tip.LocalRect().Min, 0))).y;
        // Cell centres lie on whole numbers, so the board's edges are half a cell further out, at
        // -0.5 and 29.5. Taking the larger of the two works whichever way rows run on the screen.
        const float boardTop = std::max(ScreenOf(0, -0.5f).y, ScreenOf(0, Rows - 0.5f).y);
        EXPECT_LT(boardTop, tipBottom) << screen.x << "x" << screen.y;
        EXPECT_GT(std::min(ScreenOf(0, -0.5f).y, ScreenOf(0, Rows - 0.5f).y), 0);
        Game.Kill();
    }
}

TEST_F(BoardGestures, AGestureHintsWordsHideNoArrowOfABoardThatFillsTheScreen) {
    constexpr int Columns = 10;
    constexpr int Rows = 30;
    const LevelBuilder level =
        LevelBuilder(Columns, Rows).Arrow({{1, Rows - 1}, {0, Rows - 1}}).Arrow({{Columns - 2, 0}, {Columns - 1, 0}});
    for (const Vec2Int& screen : {Vec2Int{432, 1008}, Vec2Int{768, 1024}}) {
        // The size is set before Start, and Kill ends the game at the foot of the loop, so each
        // shape of screen gets a launch of its own.
        Game.Options.ScreenSize = screen;
        Start(level);
        WaitUntil([&] { return Game.IsShown("TapTutorial"); });
        UntilCameraRests();
        auto& plate = dynamic_cast<ui::Node&>(*Node::Root().FindDescendant("TapTutorial")->Find("Plate"));
        const float plateTop = ui::Canvas::Of(plate)->WorldToScreen(plate.ToWorld(Vec3(plate.LocalRect().Max, 0))).y;
        // Here the words are below the board, so its lowest edge is compared with the top of their
        // plate.
        const float boardBottom = std::min(ScreenOf(0, -0.5f).y, ScreenOf(0, Rows - 0.5f).y);
        EXPECT_GT(boardBottom, plateTop) << screen.x << "x" << screen.y;
        Game.Kill();
    }
}
