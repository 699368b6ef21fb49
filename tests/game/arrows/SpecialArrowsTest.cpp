/*
 * Plays small boards to check bombs, golden arrows, combos, remote settings of the arrows and the
 * pooled laser. The fixture's Play puts a fixed set of plain arrows above whatever the test has
 * placed on the bottom row, then launches the game and waits for the board. Ids follow the order
 * in which arrows are added, so a test's own arrows come first. Settings given through Configure
 * are in place before Play, while Remote payloads arrive during play and have to be waited for.
 */
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Particles/ZapLaser.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/text/WorldText.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BombArrow.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

namespace puzzle {
namespace {

class SpecialArrows : public GameTest {
protected:
    static constexpr int FreeArrows = 8;

    /// Arrow 0 is for the test to add, on the bottom row. Arrows 1 to 8 are free, and arrow 9 is blocked by 8.
    void Play(LevelBuilder level) {
        // Each of these has its head in the last column, 5, and leaves to the right without
        // crossing another row.
        for (int row = 1; row <= FreeArrows; ++row) {
            level.Arrow({{5, row}, {4, row}, {3, row}});
        }
        // Its head at column 1 points right, at arrow 8 on columns 3 to 5 of the same row.
        UseBoard(1, level.Arrow({{1, FreeArrows}, {0, FreeArrows}}));
        Game.Launch();
        Game.ReachBoard();
    }

    static LevelBuilder Board() { return {6, FreeArrows + 1}; }
    void PlayBomb(int moves) { Play(Board().Bomb({{5, 0}, {4, 0}, {3, 0}}, moves)); }

    static ArrowsController& Arrows() { return *FindQuivarnController()->GameRefs().ArrowsController; }
    static Node& NodeOf(int id) { return Arrows().GetBaseArrow(id)->GetNode(); }
    static std::string Counter() { return NodeOf(0).FindInChildren<WorldText>()->Content(); }
    static const ArrowConfigs& Tuning() { return Configs::GameConfigs().ArrowConfigs(); }
};

TEST_F(SpecialArrows, ABombCountsOnlyOtherArrowsThatLeave) {
    PlayBomb(2);
    Game.Blunder();
    EXPECT_EQ(Counter(), "2");
    Game.TapArrow(1);
    EXPECT_EQ(Counter(), "1");

    // The bomb leaves first, so arrow 2 must no longer count. If it did, the counter would go from
    // 1 to 0 and set off the blast.
    Game.TapArrow(0);
    Game.TapArrow(2);
    EXPECT_EQ(Counter(), "1");
    EXPECT_FALSE(UIBlockerHandler::HasTag(UIBlockerTag::BombBlast));
}

TEST_F(SpecialArrows, ABombReviveCountsUpStepByStepAndAlwaysGivesInputBack) {
    PlayBomb(1);
    const auto isBlocked = [] { return UIBlockerHandler::HasTag(UIBlockerTag::RevivedOnBombBlast); };
    // Neither a revive for another reason nor one that adds no moves may block input, as there is
    // no count to wait for that would lift the block again.
    Arrows().OnRevived(ReviveType::OutOfStars, 3);
    Arrows().OnRevived(ReviveType::BombDepleted, 0);
    EXPECT_FALSE(isBlocked());

    Arrows().OnRevived(ReviveType::BombDepleted, 3);
    // Keeps each text that differs from the one before, so a skipped or repeated step shows in the
    // list. The last one has to be on display by the time input is given back.
    std::vector<std::string> shown{Counter()};
    Game.Until([&] {
        if (Counter() != shown.back()) {
            shown.push_back(Counter());
        }
        return !isBlocked();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4"}));

    // No frame runs between these two calls, so the count of 50 is still under way when its bomb
    // is removed, and the removal itself has to lift the block.
    Arrows().OnRevived(ReviveType::BombDepleted, 50);
    Arrows().RemoveArrowDisruptively(0, {5, 1, 0});
    EXPECT_FALSE(isBlocked()) << "the bomb went in the middle of its count";
}

TEST_F(SpecialArrows, AGoldenArrowPaysOnceWhetherTappedOrErased) {
    // Two arrows are added here, so they are 0 and 1 and the plain ones start at 2. Arrow 0 lies
    // in front of arrow 1.
    Play(Board().Golden({{5, 0}, {4, 0}}, 7).Golden({{1, 0}, {0, 0}}, 20));
    const int before = Game.Get("Coins").AsInt();
    Game.TapArrow(0);
    bool isRubbedOut = false;
    Arrows().GetBaseArrow(1)->ApplyEraser(1, [&](BaseArrow&) { isRubbedOut = true; });
    // Each pays as it sets off; waiting until the tapped one is off the board and the erased one rubbed out lets a
    // second payment show.
    Game.Until([&] { return isRubbedOut && !Arrows().IsAnyArrowMoving(); }, "both golden arrows to be gone");
    // 7 for the tapped arrow and 20 for the erased one.
    EXPECT_EQ(Game.Get("Coins").AsInt(), before + 27);
}

TEST_F(SpecialArrows, AComboSpeedsArrowsUpAndDressesThemFromItsThreshold) {
    Game.Configure("ComboSystem", R"({"UnlockingLevel": 0})");
    Game.Configure("ArrowConfigs", R"({"maxStepCount": 4, "maxComboSpeedMultiplier": 2})");
    Play(Board().Arrow({{5, 0}, {4, 0}}));
    const auto textureOf = [](int id) {
        return NodeOf(id).FindDescendant("Line")->Get<LineRenderer>().GetMaterial().Texture;
    };

    std::vector<float> multipliers;
    for (int id = 0; id <= Tuning().TextureModeThreshold; ++id) {
        Game.TapArrow(id);
        multipliers.push_back(Tuning().GetComboMultiplier());
        // Only the arrow that reaches the threshold gets the combo texture; the earlier ones keep
        // the plain sprite.
        const bool isDressed = id == Tuning().TextureModeThreshold;
        EXPECT_EQ(textureOf(id), isDressed ? Tuning().MaterialDatas[0].ArrowMaterial.Texture : Sprite()) << id;
    }
    // Four steps lead from 1 to 2, so each adds 0.25, and the sixth arrow stays at the maximum.
    // Six entries also mean that the threshold is 5.
    EXPECT_EQ(multipliers, (std::vector<float>{1, 1.25f, 1.5f, 1.75f, 2, 2}));
}

TEST_F(SpecialArrows, ARemotePayloadChangesOnlyWhatItNamesAndCannotEmptyTheWaits) {
    Game.ExpectError("The remote payload of Arrow_Configs was ignored");
    Play(Board());
    const float zoomDelay = Tuning().WandZoomInDelay;
    Game.Remote("Arrow_Configs", R"({"WrongArrowAutoExit": false,
        "BoosterCTADelayDatas": [{"Range": 2, "Duration": 5}, {"Range": 4, "Duration": 9}]})");
    Game.Until([] { return Tuning().GetBoosterCTADelay(0) == 9; }, "the payload to be taken");
    EXPECT_FALSE(Tuning().CanAutoExitWrongArrows);
    // The payload did not name this value, so it keeps what it had before.
    EXPECT_EQ(Tuning().WandZoomInDelay, zoomDelay);

    Game.Remote("Arrow_Configs", R"({"BoosterCTADelayDatas": []})");
    Game.Until([this] { return Logged.Has("BoosterCTADelayDatas is empty"); }, "the empty payload to be refused");
    // The refused payload leaves the earlier delays in force. Counts 1 and 2 fall in the first
    // range and 3 in the second; 0 and 50 get the last delay too.
    for (const auto& [shown, seconds] : {std::pair{0, 9}, {1, 5}, {2, 5}, {3, 9}, {50, 9}}) {
        EXPECT_EQ(Tuning().GetBoosterCTADelay(shown), seconds) << shown;
    }
}

TEST_F(SpecialArrows, TheLaserReachesItsTargetFollowsTheGunAndReturnsToItsPool) {
    Play(Board());
    Pool<ZapLaser> lasers(Node::Root(), ZapLaser::Create, 0, 5);
    Node& gun = Node::Root().AddChild("Gun");
    ZapLaser& laser = lasers.Get();
    laser.GetNode().SetActive(true);
    const Vec3 target{4, 1, 2};
    laser.SetupLaser(gun, target, [&] { lasers.Add(laser); });
    const LineRenderer& beam = *laser.GetNode().FindInChildren<LineRenderer>();
    // The beam starts with no length and grows towards the target.
    EXPECT_EQ(beam.Point(1), beam.Point(0));

    const Vec2 gunOnScreen{100, 900};
    gun.SetPosition(Systems().UISystem().GetUICamera().ScreenToWorld({gunOnScreen, 1}));
    Game.Wait(laser.GetLaserReachDelay() + 0.05f);
    EXPECT_LT(glm::distance(beam.Point(1), target), 1e-3f);
    // The gun is placed through the interface camera and the beam is seen by the board camera, so
    // the two can only be compared as points on the screen.
    EXPECT_LT(glm::distance(Vec2(Systems().CameraSystem().Camera()->WorldToScreen(beam.Point(0))), gunOnScreen), 1);

    int finishes = 0;
    laser.FinishLaser([&] { ++finishes; });
    Game.Until([&] { return finishes > 0; }, "the laser to finish");
    // One more frame gives a second callback or a second return to the pool the chance to show.
    Game.Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(lasers.WaitingCount(), 1);
    // The beam ends by drawing its start up to the target, not by pulling its tip back to the gun.
    EXPECT_LT(glm::distance(beam.Point(0), target), 1e-3f);
}

} // namespace
} // namespace puzzle
