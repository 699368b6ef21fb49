/*
 * Drives real arrows through exits, bumps, tunnels, erasing and pooling, and checks where they are
 * on given frames and what they report. The rig plays the board: Blockers and Bends set up the
 * path before a move, Step, Settle or Wait runs the frames, and TakeReports empties the log so
 * that a later check sees just what came after it. Shapes are read from the drawn line, tail first
 * and head last. The first arrow of a test has id 0.
 */
#include "puzzle/arrows/ArrowRig.h"

#include "puzzle/arrows/body/ArrowGeometry.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {
namespace {

// The hook is 5 cells long, over six tiles, and its head starts at (3, 1, 2). The path lengths and
// end positions expected below rest on that shape, so changing it means reworking their numbers.
class ArrowMotionTest : public ArrowRig, public testing::WithParamInterface<ArrowType> {
protected:
    /// Heads right from (3, 2), with two bends behind it.
    BaseArrow& SpawnHook() { return Spawn(Body({{0, 0}, {1, 0}, {1, 2}, {3, 2}}, GetParam())); }

    /// A U that sends the hook back leftward along row 3.
    void AddTunnel() { Bends[0] = {{{7, 1, 2}, {0, 0, 1}, 9, 0}, {{7, 1, 3}, {-1, 0, 0}, 9, 1}}; }

    // Copies the line's points into a vector of its own, so that the shape of one frame can be
    // kept and compared after the arrow has moved on. The last point is the head.
    static std::vector<Vec3> ShapeOf(const BaseArrow& arrow) {
        const auto points = arrow.Bodies()[0]->Line().GetPositions();
        return {points.begin(), points.end()};
    }
};

// Each test runs once with a Simple body and once with a ThreeD one, so the expected motion has to
// hold for both.
INSTANTIATE_TEST_SUITE_P(Bodies, ArrowMotionTest, testing::Values(ArrowType::Simple, ArrowType::ThreeD),
                         [](const auto& info) { return NameOf(info.param); });

TEST_P(ArrowMotionTest, AnExitIsReportedAtOnceAndCompletesBeyondTheEdge) {
    BaseArrow& arrow = SpawnHook();
    EXPECT_EQ(arrow.GetHeadPosition(0), Vec3(3, 1, 2));
    EXPECT_EQ(arrow.GetParticleStrikePosition(0), Vec3(1, 1, 1));
    EXPECT_TRUE(arrow.ExitArrow(0));
    // Both reports are there before a single frame has run: the board hears of the exit when it
    // starts, not when the arrow has left the screen.
    EXPECT_EQ(TakeReports(), (Reports{"begin 0", "exited 0"}));
    EXPECT_FALSE(arrow.IsOnBoard());

    Until([&] { return arrow.GetArrowTailPosition(0).x > Side; }, "the free arrow's tail to clear the board");
    EXPECT_TRUE(arrow.IsMoving());
    // An arrow already on its way refuses a second exit.
    EXPECT_FALSE(arrow.ExitArrow(0));
    Vec3 lastHead;
    for (int frame = 0; arrow.IsMoving() && frame < MostFrames; ++frame, Step()) {
        // Read before each Step, because the step that completes the exit also sends the arrow
        // back to the pool. What remains afterwards is the head's last position while it was still
        // moving.
        lastHead = arrow.GetHeadPosition(0);
    }
    EXPECT_EQ(lastHead, Vec3(Side + Tuning().ExitTargetOffset + 4, 1, 2));
    EXPECT_EQ(TakeReports(), Reports{"gone 0"});
    EXPECT_FALSE(arrow.GetNode().IsActive());
}

TEST_P(ArrowMotionTest, SpeedsAreCellsPerFrameAndRampWithTime) {
    Tuning().StartSpeed = 1;
    Tuning().MaxSpeed = 10;
    Tuning().AccelerationSpeed = 10;
    BaseArrow& arrow = SpawnHook();
    arrow.ExitArrow(0);
    Step();
    // The step grows by 0.75 a frame: 1.75 cells on the first and 2.5 on the second, which takes
    // the head from 3 to 4.75 and then to 7.25.
    EXPECT_NEAR(arrow.GetHeadPosition(0).x, 3 + 1.75f, 1e-4f);
    Step();
    EXPECT_NEAR(arrow.GetHeadPosition(0).x, 3 + 1.75f + 2.5f, 1e-4f);
}

TEST_P(ArrowMotionTest, ABumpRetracesItsFramesAndOnlyTheFirstCostsAStar) {
    BaseArrow& arrow = SpawnHook();
    Blockers[0] = {9, 2};
    const auto atRest = ShapeOf(arrow);
    EXPECT_FALSE(arrow.TryExitingArrow(0));
    EXPECT_FALSE(arrow.ExitArrow(0));

    // Holds just the frames in motion: the first Step comes before the first shape is taken, and
    // the loop ends before the rest shape would be added.
    std::vector<std::vector<Vec3>> frames;
    for (Step(); arrow.IsMoving() && frames.size() < MostFrames; Step()) {
        EXPECT_TRUE(arrow.IsOnBoard());
        frames.push_back(ShapeOf(arrow));
    }
    // The turning point is the middle frame, with the head on the blocked cell. The frames must
    // also read the same in both directions, so the way back repeats the positions of the way out.
    EXPECT_EQ(frames[frames.size() / 2].back(), Vec3(9, 1, 2));
    EXPECT_TRUE(std::equal(frames.begin(), frames.end(), frames.rbegin()));
    EXPECT_EQ(ShapeOf(arrow), atRest);
    EXPECT_EQ(TakeReports(), (Reports{"bump 0", "star lost 0", "obstructed 0", "flash", "stopped 0", "back"}));

    arrow.ExitArrow(0);
    Settle();
    // The second bump on the same arrow brings neither "star lost" nor "flash".
    EXPECT_EQ(TakeReports(), (Reports{"bump 0", "obstructed 0", "stopped 0", "back"}));
    EXPECT_FALSE(arrow.CanAutoExit());
    Blockers.clear();
    EXPECT_TRUE(arrow.CanAutoExit());
}

TEST_P(ArrowMotionTest, ABodyKeepsToTheGridAndRoughlyItsLengthThroughATunnel) {
    BaseArrow& arrow = SpawnHook();
    AddTunnel();
    arrow.ExitArrow(0);
    Vec3 lastHead;
    for (int frame = 0; arrow.IsMoving() && frame < MostFrames; ++frame, Step()) {
        const auto shape = ShapeOf(arrow);
        for (const Vec3& point : shape) {
            // Each segment runs along x or z, so a point on the path has at least one of the two
            // near a whole number. Cutting a corner would put both off the grid at once.
            const Vec3 offGrid = glm::abs(point - glm::round(point));
            ASSERT_LT(std::min(offGrid.x, offGrid.z), 0.1f) << "frame " << frame;
            // Column 7 is where the tunnel turns, so no point may run past it.
            ASSERT_LE(point.x, 7.001f);
        }
        ASSERT_NEAR(ArrowGeometry::TotalLength(shape), 5, 1.5f) << "frame " << frame;
        lastHead = shape.back();
    }
    EXPECT_EQ(lastHead, Vec3(-Tuning().ExitTargetOffset - 4, 1, 3));
    EXPECT_EQ(TakeReports(), (Reports{"begin 0", "exited 0", "bend 0", "bend 1", "gone 0"}));
}

TEST_P(ArrowMotionTest, ABumpBeyondATunnelComesHomeFacingTheWayItDid) {
    BaseArrow& arrow = SpawnHook();
    const Quat facing = arrow.Bodies()[0]->HeadTransform().Rotation();
    AddTunnel();
    // The blocked cell is on row 3, beyond both bends, so the arrow has to go through the tunnel
    // before it turns back. Each bend is reported once, on the way out.
    Blockers[0] = {4, 3};
    arrow.ExitArrow(0);
    Settle();
    EXPECT_EQ(TakeReports(),
              (Reports{"bump 0", "star lost 0", "bend 0", "bend 1", "obstructed 0", "flash", "stopped 0", "back"}));
    EXPECT_EQ(arrow.GetHeadPosition(0), Vec3(3, 1, 2));
    EXPECT_EQ(arrow.Bodies()[0]->HeadTransform().Rotation(), facing);
}

TEST_P(ArrowMotionTest, TheEraserAndTheSparkEatTheBodyFromItsTail) {
    BaseArrow& erased = SpawnHook();
    bool isErased = false;
    const float seconds = erased.GetArrowErasingData().at(0).EraseDuration;
    erased.ApplyEraser(0, [&](BaseArrow&) { isErased = true; });
    Wait(seconds * 0.8f);
    // The first three cells of the hook lead up to row 2, so after 0.8 of the time the tail must
    // have been eaten round both corners while the head has not moved.
    EXPECT_EQ(erased.GetArrowTailPosition(0).z, 2);
    EXPECT_EQ(erased.GetHeadPosition(0), Vec3(3, 1, 2));
    EXPECT_FALSE(isErased);
    Wait(seconds * 0.3f);
    EXPECT_TRUE(isErased);
    EXPECT_EQ(TakeReports(), Reports{"exited 0"});

    BaseArrow& burnt = SpawnHook();
    bool isBurnt = false;
    burnt.EraseWithParticleEffect([&] { isBurnt = true; });
    EXPECT_FALSE(burnt.CanConvertToAshes());
    EXPECT_EQ(SparksOut, 1);
    Wait(Tuning().SparkEraseDurationMaxLimit);
    EXPECT_TRUE(isBurnt);
    EXPECT_EQ(SparksOut, 0);
    EXPECT_EQ(TakeReports(), (Reports{"exited 1", "gone 1"}));
}

TEST_P(ArrowMotionTest, NothingThatAnArrowStartedOutlivesItsReturnToThePool) {
    // Takes any arguments, as the eraser's callback is handed the arrow and the burn's is handed
    // nothing.
    const auto neverCalled = [](auto&&...) { ADD_FAILURE() << "called back after the arrow had gone"; };
    const std::function<void(BaseArrow&)> beginnings[] = {
        [](BaseArrow& arrow) { arrow.ApplyWand(-1); },
        [](BaseArrow& arrow) { arrow.ArrowGotHit(-1); },
        [](BaseArrow& arrow) { arrow.ExitArrow(-1); },
        [&](BaseArrow& arrow) { arrow.ApplyEraser(-1, neverCalled); },
        [&](BaseArrow& arrow) { arrow.EraseWithParticleEffect(neverCalled); },
    };
    for (const auto& begin : beginnings) {
        BaseArrow& arrow = SpawnHook();
        const Arrow& body = *arrow.Bodies()[0];
        const Color color = body.Line().GetColor();
        const float width = body.Line().StartWidth();
        begin(arrow);
        Step(3);
        Remove(arrow);
        // Drops what was reported before the return to the pool, so that the check below sees only
        // what came after it.
        TakeReports();
        // Within the shortest of these effects, the hit's swell, so that one left running would still be under way.
        Wait(Tuning().HitBupOutDuration);
        EXPECT_EQ(body.Line().GetColor(), color);
        EXPECT_EQ(body.Line().StartWidth(), width);
        // Past a rub-out or burn at its slowest, with half a second over for an exit, so that a callback which
        // outlived the arrow would have come.
        Wait(std::max(Tuning().EraseDurationMaxLimit, Tuning().SparkEraseDurationMaxLimit) + 0.5f);
        EXPECT_EQ(TakeReports(), Reports{});
        EXPECT_EQ(SparksOut, 0);
    }
}

} // namespace
} // namespace puzzle
