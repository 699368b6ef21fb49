/*
 * Plays whole campaign levels with random, overlapping input and checks that the board can still
 * be emptied, its blockers lift and no booster stays armed. The constructor presets the player's
 * progress and stock before the test body launches the game. DoSomething then picks one action at
 * a time until no arrow is left or the deadline passes. The level number also seeds the dice.
 */
#include "engine/ui/Ui.h"
#include "engine/ui/pointer/HitTest.h"
#include "game/economy/EconomyTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/play/ArrowsController.h"

namespace {

/// Taps, boosters, zaps and gestures on top of one another, on a campaign level, with nothing waited for.
class HastyPlayer : public EconomyTest, public testing::WithParamInterface<int> {
protected:
    HastyPlayer() {
        OwnBoosters();
        for (const std::string key : {"HintInventory", "EraserInventory", "WandInventory"}) {
            Preset(key, 99);
        }
        Preset("CurrentLevel", GetParam());
        Preset("PreDefinedLevel", GetParam());
        Preset("Coins", 1'000'000);
        Preset("StreakCount", 5);
        Preset("StreakTierIndex", 2);
    }

    static bool IsBoardEmpty() {
        return !puzzle::FindQuivarnController()->GameRefs().ArrowsController->AnyArrowLeftOnBoard();
    }

    Vec2 AnyPoint() {
        // Keeps to the middle of the screen, from 10 to 90 percent across and 25 to 75 percent
        // down its height.
        return Vec2(Engine::Current().ScreenSize()) * Vec2(_dice.Range(0.1f, 0.9f), _dice.Range(0.25f, 0.75f));
    }

    /// Taps a button if it is there, without waiting for it to come to rest.
    void Jab(std::string_view name) {
        for (auto* button : ui::TappableButtons()) {
            if (button->Name() == name) {
                return Game.TapAt(ui::FindTapPoint(*button).value());
            }
        }
        // A missing button still costs a frame, so the game moves on and the loop cannot spin in
        // place.
        Game.Step();
    }

    void DoSomething() {
        constexpr const char* Bar[] = {"Hint", "Eraser", "Wand", "GridScale"};
        const int roll = _dice.Range(0, 100);
        // The revive screen comes first, since the moves below are meant for a board in play.
        if (Game.IsOpen(Views::Revive)) {
            Jab("ReviveFree");
            Jab("Revive");
        } else if (!Game.IsBoardReady()) {
            Game.Step();
        } else if (roll < 12) {
            // Rolls 0 to 11 give each of the four buttons three chances; a roll of 6 picks the
            // Wand.
            Jab(Bar[roll % 4]);
        } else if (roll < 19) {
            Game.Pinch(_dice.Range(0.6f, 1.6f));
        } else if (roll < 22) {
            Game.Drag(AnyPoint(), AnyPoint(), 0.1f, /*flick=*/true);
        } else if (roll < 45) {
            Game.TapAt(AnyPoint());
        } else {
            Game.MakeMove();
        }
    }

private:
    Random _dice{static_cast<unsigned>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Campaign, HastyPlayer, testing::Values(20, 46, 149, 189));

TEST_P(HastyPlayer, NeverJamsTheBoard) {
    Game.Launch();
    Game.ReachBoard();
    const double deadline = Time::UnscaledNow() + 300;
    while (!IsBoardEmpty()) {
        // The limit is in unscaled time, so a jam ends in a message with the arrows left instead
        // of an endless loop.
        ASSERT_LT(Time::UnscaledNow(), deadline) << ArrowsLeft() << " arrows left; " << Game.Describe();
        DoSomething();
    }
    Game.Until([&] { return Game.Blockers().empty(); }, "the board's blockers to lift");
    EXPECT_EQ(Boosters().IsBoosterActive(), BoosterType::None);
    // Reaching a board once more shows that the game goes on after the win.
    Game.ReachBoard();
}

} // namespace
