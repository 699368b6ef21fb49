/*
 * Follows the progress towards a new mechanic from level wins through the saved percentage to the
 * bar on the level-complete screen. The fixture places mechanics on levels 10 and 15, and that
 * distance of five levels makes each win worth 20 percent. The other tests check what must not
 * disturb this: replaying an older level, and switching the bar off remotely.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Kit.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "support/LevelLoopTest.h"

namespace velkit {

namespace {

class MechanicUnlockTest : public LevelLoopTest {
protected:
    // The level list is changed in the constructor so that it is in place before a test launches
    // the game.
    MechanicUnlockTest() {
        Lists.PreDefinedLevels[10].MechanicType = MechanicTypes::TwinArrows;
        Lists.PreDefinedLevels[15].MechanicType = MechanicTypes::BombArrow;
    }

    static MechanicUnlockSystem& Unlocks() { return Systems().MechanicUnlockSystem(); }
    static MechanicUnlockProgressView& AddBar() {
        return widgets::MechanicProgress(*Systems().UISystem().GetView(Views::LevelComplete).GetNode().Parent());
    }
};

TEST_F(MechanicUnlockTest, TheBarFillsLevelByLevelAndOpensTheMechanic) {
    LaunchAt(10);
    MechanicUnlockProgressView& bar = AddBar();
    for (int won = 1; won <= 5; ++won) {
        Win();
        // Three frames in, the label still reads the share before this win, 0% on the first pass
        // and 80% on the fifth; the fill then runs up from there.
        bar.Show(0);
        Game.Step(3);
        EXPECT_TRUE(Game.Shows(fmt::format("{}%", 20 * (won - 1))));
        // The last level's fill ends by opening the mechanic.
        const auto filled = [&] {
            // Bar, label and, on the fifth win only, the effect must all have arrived. The fill is
            // compared with a tolerance because it is an animated float.
            return std::abs(bar.Refs.FillBar->FillAmount() - 0.2 * won) < 1e-4 &&
                   Game.Shows(fmt::format("{}%", 20 * won)) && (won < 5 || bar.Refs.MechanicUnlockVFX->IsActive());
        };
        Game.Until(filled, "the bar to fill");
        EXPECT_NEAR(bar.Refs.FillBar->FillAmount(), 0.2 * won, 1e-4);
        EXPECT_EQ(Game.Get("FillAmountMechanicUnlock"), Json(20 * won));
        EXPECT_EQ(bar.Refs.MechanicUnlockVFX->IsActive(), won == 5);
    }
    // The last mechanic level already reads 15, yet only the mechanic of level 10 is open; the one
    // placed on 15 stays locked.
    EXPECT_EQ(Unlocks().LastMechanicLevel(), 15);
    EXPECT_TRUE(Unlocks().IsMechanicUnlocked(MechanicTypes::TwinArrows));
    EXPECT_FALSE(Unlocks().IsMechanicUnlocked(MechanicTypes::BombArrow));

    Levels().LoadCustomLevel({.LevelId = 14, .context = CustomLevelContext::MainMenu});
    Win();
    EXPECT_FALSE(Unlocks().CanShowProgressView()) << "a level shows its progress once";
}

TEST_F(MechanicUnlockTest, AReplayRightAfterLaunchKeepsTheLastMechanicLevel) {
    // The saved value goes in before the launch. Level 11 lies past 10 but below the player's
    // progress, so winning it again must leave the 10 alone.
    Preset("LastMechanicUnlockLevel", 10);
    LaunchAt(13, 2);
    Levels().LoadCustomLevel({.LevelId = 11, .context = CustomLevelContext::MainMenu});
    Win();
    EXPECT_EQ(Unlocks().LastMechanicLevel(), 10);
}

TEST_F(MechanicUnlockTest, SwitchingTheBarOffKeepsTheIntroduction) {
    LaunchAt(10);
    // The setting arrives before the level loads and governs only the bar; the view that
    // introduces the mechanic still opens.
    Remote("MechanicUnlock_Configs", R"({"CanShowMechanicProgressOnLevelComplete": false})");
    Session().LoadGame();
    EXPECT_TRUE(IsOpen(Views::MechanicsUnlock));
    EXPECT_FALSE(Unlocks().CanShowProgressView());
}

} // namespace

} // namespace velkit
