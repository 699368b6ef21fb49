/*
 * Checks how arrows travel through tunnels, how capacity is used up, and when a tunnel pops and
 * leaves the board. Tunnels are numbered after the arrows of their level, so with four arrows the
 * first tunnel has id 4. Some tests query a path directly and others play it, and Find returns
 * null once a tunnel is gone. Tile indices are the row times the board's width plus the column.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Configurations/GameConfig.h"
#include "engine/text/WorldText.h"
#include "puzzle/board/tunnels/GridObjectsController.h"
#include "puzzle/config/GridConfigs.h"
#include "puzzle/render/effects/TunnelMesh.h"

class Tunnels : public BoardTest {
protected:
    Tunnel* Find(int id) { return Grid().GridObjects().FindTunnel(id); }
};

namespace {

/// Arrows 0 and 1 queue for an elbow that turns them upward; arrow 2 lies behind it, arrow 3 faces its corner.
LevelBuilder Elbow(int capacity) {
    return LevelBuilder(10, 8)
        .Arrow({{3, 2}, {2, 2}})
        .Arrow({{1, 2}, {0, 2}})
        .Arrow({{8, 3}, {8, 2}})
        .Arrow({{6, 1}, {6, 0}})
        .Tunnel({{5, 2}, {6, 2}, {6, 3}}, capacity);
}

constexpr int ElbowId = 4;

} // namespace

TEST_F(Tunnels, AnElbowCarriesArrowsRoundUntilItIsUsedUpAndPops) {
    Start(Elbow(2));
    // Arrow 3 runs up column 6 into the bend at (6, 2), which is no mouth.
    Play(3);
    EXPECT_EQ(StarsLeft(), 2) << "a tunnel's wall blocks";
    Play(0);
    EXPECT_EQ(Find(ElbowId)->CurrentCapacity(), 1);

    Play(1);
    WaitUntil([&] { return Find(ElbowId) == nullptr; });
    // Tile 26 is the bend, 2 times 10 plus 6. With it free, arrow 3, marked by its bump, has left
    // by itself, so arrow 2 alone remains.
    EXPECT_EQ(Grid().GetTileOccupant(26), TileOccupant::None);
    EXPECT_EQ(ArrowIds(), Ids{2});
}

TEST_F(Tunnels, AUsedUpTunnelIsCrossedStraightAtOnce) {
    Start(Elbow(1));
    // Arrow 0 takes the last capacity as it sets off. Arrow 1 would now go straight along row 2 to
    // arrow 2 on tile 28, although the tunnel is still on the board.
    TapCell(3, 2);
    EXPECT_EQ(Grid().GetHitIndex(1, {1, 1, 2}, ArrowDirection::Right), 28);
    EXPECT_NE(Find(ElbowId), nullptr);
}

TEST_F(Tunnels, AWayThroughTwoTunnelsNumbersItsTurnsInEachAndEndsAtWhatBlocksIt) {
    Start(LevelBuilder(8, 8)
              .Arrow({{1, 4}, {1, 5}})
              .Arrow({{6, 4}, {6, 3}})
              .Tunnel({{1, 1}, {1, 0}, {2, 0}, {2, 1}}, 1)
              .Tunnel({{2, 2}, {2, 3}, {3, 3}}, 1));
    const Vec3 head{1, 1, 4};
    std::vector<std::pair<int, int>> turns;
    // Going down from (1, 4), the way turns at (1, 0) and (2, 0) in tunnel 2, then at (2, 3) in
    // tunnel 3, where the numbering starts again at 0.
    for (const ArrowTurns& turn : Grid().GetArrowPathData(0, head, ArrowDirection::Down)) {
        turns.emplace_back(turn.TunnelId, turn.TurnIndex);
    }
    EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {3, 0}}));
    EXPECT_EQ(Grid().GetAllDependentTunnels(head, ArrowDirection::Down), (Ids{2, 3}));
    // Leaving tunnel 3 to the right along row 3, the way meets the tail of arrow 1 at (6, 3). The
    // path has four points: three turns and this end.
    EXPECT_EQ(Grid().GetHitPosition(0, head, ArrowDirection::Down), Vec3(6, 0, 3));
    EXPECT_EQ(Grid().GetPathPoints(0, head, ArrowDirection::Down).size(), 4u);

    Play(0);
    EXPECT_EQ(Find(2)->CurrentCapacity(), 1) << "a bump uses nothing up";
    // With arrow 1 out of the way, the marked arrow 0 goes through both tunnels untapped and wins
    // the level.
    Play(1);
    WaitUntil([] { return LevelsWon() == 1; });
}

TEST_F(Tunnels, ARingOfTunnelsBlocksAtItsFirstMouth) {
    Start(LevelBuilder(8, 4)
              .Arrow({{4, 1}, {3, 1}})
              .Tunnel({{6, 1}, {7, 1}, {7, 2}, {6, 2}}, 9)
              .Tunnel({{1, 2}, {0, 2}, {0, 1}, {1, 1}}, 9));
    // The second tunnel leads back into row 1, past the arrow's own body and on to the first mouth
    // again: tile 14 is 1 times 8 plus 6. The search has to stop there or it would circle for
    // ever.
    EXPECT_EQ(Grid().GetHitIndex(0, {4, 1, 1}, ArrowDirection::Right), 14);
    EXPECT_EQ(Grid().GetAllDependentTunnels({4, 1, 1}, ArrowDirection::Right), (Ids{1, 2}));
    Play(0);
    EXPECT_EQ(ArrowIds(), Ids{0});
    EXPECT_EQ(StarsLeft(), 2);
}

TEST_F(Tunnels, AnArrowBurntToAshUsesOneCapacity) {
    Start(Elbow(2));
    Arrows().ForceRemoveFromGrid(0);
    Arrows().ConvertArrowToAsh(0);
    WaitUntil([] { return ArrowIds() == Ids{1, 2, 3}; });
    ASSERT_NE(Find(ElbowId), nullptr);
    EXPECT_EQ(Find(ElbowId)->CurrentCapacity(), 1);
}

TEST_F(Tunnels, TheWandUsesOneCapacityToo) {
    Start(LevelBuilder(8, 8).Arrow({{3, 2}, {2, 2}}).Tunnel({{5, 2}, {6, 2}, {6, 3}}, 2));
    Use(BoosterType::Wand);
    // Applying the wand changes nothing yet; the capacity drops when the particle reaches the
    // arrow.
    EXPECT_EQ(Find(1)->CurrentCapacity(), 2);
    Boosters.Wand.OnParticleReach(0);
    WaitUntil([&] { return Arrows().GetBaseArrow(0)->IsMoving(); });
    EXPECT_EQ(Find(1)->CurrentCapacity(), 1);
}

TEST_F(Tunnels, ErasingItsLastArrowPopsATunnel) {
    Start(Elbow(1));
    // Armed directly, because here it is the tap on arrow 1 that applies the eraser.
    Boosters.Armed = BoosterType::Eraser;
    TapCell(0, 2);
    Boosters.Eraser.OnEraserPlaced(1);
    WaitUntil([&] { return Find(ElbowId) == nullptr; });
}

TEST_F(Tunnels, ARecycledTunnelShowsItsNewCapacityAndForgetsItsPop) {
    Start(Elbow(1), Elbow(7));
    Tunnel* first = Find(ElbowId);
    first->PopTunnel();
    GoToNextLevel();
    // The same object comes back for the new level, so the pop begun above must leave no trace on
    // it.
    ASSERT_EQ(Find(ElbowId), first);
    EXPECT_EQ(first->Mesh().CapacityText->Content(), "7");
}

TEST_F(Tunnels, AnArrowBurntWhileAnotherIsOnItsWayInDoesNotShortenTheTunnelsLife) {
    Start(LevelBuilder(20, 6)
              .Arrow({{3, 2}, {2, 2}})
              .Arrow({{1, 2}, {0, 2}})
              .Arrow({{1, 0}, {0, 0}})
              .Tunnel({{18, 2}, {19, 2}, {19, 3}}, 2));
    // The mouth is 15 columns away from the head, so arrow 0 is still on its way when the erasure
    // is reported.
    Game.TapArrow(0);
    Arrows().OnArrowErased();
    Settle();
    // Past the end of the pop that a tunnel used up too soon would have played.
    const TunnelConfig& pop = Configs::GameConfigs().GridConfigs().GridObjectsConfig.TunnelConfig;
    Wait(pop.ObjectHideScaleDownDuration + pop.ObjectHideScaleUpDuration);
    Step();
    EXPECT_EQ(Grid().GetTileOccupant(2 * 20 + 18), TileOccupant::Tunnel);

    // The second unit of capacity must still be there for arrow 1, and using it ends the tunnel.
    Play(1);
    WaitUntil([] { return Grid().GetTileOccupant(2 * 20 + 18) == TileOccupant::None; });
}
