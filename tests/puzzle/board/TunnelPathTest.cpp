/*
 * Builds tunnels from lists of cell indices and checks where they can be entered, how they turn
 * whatever enters, and how they are placed and rotated. A tunnel works from both ends, so most
 * cases are tried in either direction.
 */
#include "puzzle/board/tunnels/TunnelPath.h"

using namespace puzzle;

namespace {

constexpr int Columns = 5;

// Numbers the cells row by row, five to a row: (2, 1) is 1 * 5 + 2 = 7.
int At(int x, int z) {
    return z * Columns + x;
}

} // namespace

TEST(TunnelPath, AnElbowIsEnteredOnlyStraightIntoAMouth) {
    const std::vector cells{At(1, 1), At(2, 1), At(2, 2)};
    const TunnelPath elbow(cells, Columns);

    EXPECT_TRUE(elbow.CanEnter(At(1, 1), At(0, 1)));
    EXPECT_EQ(elbow.ExitCell(At(1, 1)), At(2, 2));
    EXPECT_EQ(elbow.ExitDirection(At(1, 1)), ArrowDirection::Up);
    EXPECT_TRUE(elbow.CanEnter(At(2, 2), At(2, 3)));
    EXPECT_EQ(elbow.ExitDirection(At(2, 2)), ArrowDirection::Left);

    EXPECT_FALSE(elbow.CanEnter(At(1, 1), At(1, 0))) << "a mouth from its side";
    EXPECT_FALSE(elbow.CanEnter(At(1, 1), At(2, 1))) << "a mouth from inside";
    EXPECT_FALSE(elbow.CanEnter(At(2, 1), At(3, 1))) << "the corner";
}

TEST(TunnelPath, AUBendsTwiceEitherWayRound) {
    const std::vector cells{At(1, 2), At(1, 1), At(2, 1), At(2, 2)};
    const TunnelPath u(cells, Columns);

    // The result is the new step after the turn, and a zero cell where the way runs straight on.
    // Coming down from (1, 2) into the corner (1, 1), the way turns to (1, 0), towards rising x.
    EXPECT_EQ(u.Bend(At(1, 2), At(1, 3)), Cell{});
    EXPECT_EQ(u.Bend(At(1, 1), At(1, 2)), (Cell{1, 0}));
    EXPECT_EQ(u.Bend(At(2, 1), At(1, 1)), (Cell{0, 1}));
    EXPECT_EQ(u.Bend(At(2, 1), At(2, 2)), (Cell{-1, 0}));
    EXPECT_EQ(u.Points(At(2, 2)).back(), Vec3(1, 1, 2));
    EXPECT_EQ(u.Anchor(), Vec3(1.5f, 1, 1.5f));

    // Only the corner's two neighbours within the tunnel make a passage. Going straight on to (1,
    // 0), or into the mouth from (0, 2), leaves the tunnel's line.
    EXPECT_TRUE(u.CanPass(At(1, 1), At(2, 1), At(1, 2)));
    EXPECT_FALSE(u.CanPass(At(1, 1), At(1, 2), At(1, 0)));
    EXPECT_FALSE(u.CanPass(At(1, 2), At(0, 2), At(1, 1)));
}

TEST(TunnelPath, RotationTurnsClockwiseWhicheverEndComesFirst) {
    const std::vector<std::pair<std::vector<int>, float>> cases{
        {{At(2, 3), At(2, 2), At(3, 2)}, 0},
        {{At(3, 2), At(2, 2), At(2, 1)}, 90},
        {{At(1, 2), At(2, 2), At(2, 1)}, 180},
        {{At(1, 2), At(2, 2), At(2, 3)}, 270},
        {{At(1, 2), At(1, 1), At(2, 1), At(2, 2)}, 0},
        {{At(2, 1), At(1, 1), At(1, 2), At(2, 2)}, 90},
        {{At(1, 1), At(1, 2), At(2, 2), At(2, 1)}, 180},
    };
    // Binds by value, so that the const table's cells can be reversed here.
    for (auto [cells, rotation] : cases) {
        EXPECT_EQ(TunnelPath(cells, Columns).Rotation(), rotation);
        std::ranges::reverse(cells);
        EXPECT_EQ(TunnelPath(cells, Columns).Rotation(), rotation);
    }
}
