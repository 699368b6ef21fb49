/*
 * Drives the upgrade screen and the list of worlds with real touches, from the win that opens the
 * one and the button that opens the other back to the home page. Press and Lift belong together: a
 * finger that is down goes on paying until it is lifted, an object is built or the gems run out.
 * Both screens move in and out over several frames, so the tests wait for a state before they
 * touch or read anything. The pause between two payments depends on the gems in hand, so it is
 * asked for when needed and not written down as a number.
 */
#include "Velkit/Meta/World/MetaObjectAnimation.h"
#include "Velkit/Meta/World/MetaScrollView.h"
#include "Velkit/Meta/World/MetaScrollViewItem.h"
#include "Velkit/Meta/World/MetaUpgradeView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/pointer/HitTest.h"
#include "support/WorldTest.h"

namespace velkit {
namespace {

// Wraps the touches and the two screens under test. The views are fetched on each call and never
// kept, since the tests relaunch the game between cases.
class WorldScreensTest : public WorldTest {
protected:
    /// Comes home from a win, with something to build with, and waits until the upgrade screen it opens has moved in
    /// and takes a press.
    void ComeHomeFromAWin() {
        Session().LoadHomeView(LoadHomeContextType::LevelComplete);
        Game.Until(
            [this] {
                // The open check comes first, so that the view is fetched for its footer only once
                // it is there.
                return IsOpen(Views::MetaUpgradeView) && !tween::IsTweening(*Upgrade().Refs().Footer) &&
                       Game.CanTap("Upgrade");
            },
            "the upgrade screen to move in");
    }

    /// The pause between two steps of a hold, as the balance sets it now.
    static float HoldInterval() { return Systems().MetaSystem().MetaUpgradeSpeed(); }

    void Press() {
        _finger = Game.SteadyPointOf("Upgrade");
        Input::Get().PointerDown(0, _finger);
        // One frame is enough for the press to arrive, and its first payment with it.
        Game.Step();
    }
    /// Where the finger went down, whether or not the button is still under it.
    void Lift() {
        Input::Get().PointerUp(0, _finger);
        Game.Step();
    }

    static MetaUpgradeView& Upgrade() {
        return Systems().UISystem().GetView(Views::MetaUpgradeView).As<MetaUpgradeView>();
    }
    static MetaScrollView& List() { return Systems().UISystem().GetView(Views::MetaScrollView).As<MetaScrollView>(); }
    /// Waits until the list of worlds holds still from one frame to the next, its swing over.
    void UntilListRests() {
        Game.Until(
            [last = -1.0f]() mutable {
                // Starts at -1 so that the first reading does not count as rest. The exchange
                // keeps the new position and gives back the last, so two equal frames in a row end
                // the wait.
                const float now = List().Refs().ScrollRect->NormalizedPosition();
                return std::exchange(last, now) == now;
            },
            "the list to come to rest");
    }
    // Takes the number as the player counts it, from one, while the cell's own index starts at
    // zero. Cells that are not active are passed over, and a number with no active cell throws.
    static MetaScrollViewItem& Cell(int number) {
        for (MetaScrollViewItem* cell : Node::Root().FindAllInChildren<MetaScrollViewItem>()) {
            if (cell->GetNode().IsActiveInHierarchy() && cell->Index() == number - 1) {
                return *cell;
            }
        }
        throw std::logic_error("no such cell");
    }

private:
    // Remembered by Press for Lift, which must not look the button up again: it may have moved or
    // gone by then.
    Vec2 _finger{0, 0};
};

TEST_F(WorldScreensTest, HoldingPoursTheGemsInStepByStepAndTheScreenClosesOnceTheyAreSpent) {
    Start(12);
    EXPECT_FALSE(IsOpen(Views::MetaUpgradeView)) << "only a win opens it";
    ComeHomeFromAWin();
    ASSERT_TRUE(IsOpen(Views::MetaUpgradeView));
    EXPECT_FALSE(Game.CanTap("Play")) << "the home page waits for the world";

    // The first step is paid the moment the finger lands.
    Press();
    EXPECT_EQ(Balance(), 8);
    EXPECT_EQ(Upgrade().Refs().MetaCurrencyText->PlainText(), "8");
    // The fill shows what is left of the 12 gems the screen opened with.
    EXPECT_NEAR(Upgrade().Refs().UpgradeButtonFill->FillAmount(), 8.0f / 12, 1e-5f);
    // 4 of the first object's 10 gems are paid, and each object is a sixth of the world: 0.4 / 6
    // is 6.7 percent, shown rounded.
    EXPECT_EQ(Upgrade().Refs().ProgressText->PlainText(), "7%");
    Lift();
    Game.Wait(5 * HoldInterval());
    EXPECT_EQ(Balance(), 8) << "nothing is paid without the finger";

    // Two more steps take the last 8 gems. The object needed only 6 of them, so it is finished
    // just as the gems run out.
    Press();
    Game.Until([] { return Balance() == 0; }, "the gems to run out");
    EXPECT_EQ(Upgrade().Refs().UpgradeButtonFill->FillAmount(), 0) << "empty just as the gems run out";
    EXPECT_EQ(Saved("MetaObjectInProgress"), 1);
    Lift();

    Game.Until([] { return !IsOpen(Views::MetaUpgradeView); }, "the screen to close");
    const PopupsQueueSystem& queue = Systems().PopupSystem();
    // The home page alone is not enough: a popup still waiting in the queue could come up over it
    // a moment later.
    Game.Until([&] { return Game.CanTap("Play") && queue.WaitingCount() == 0 && !queue.IsOut(); },
               "the home page, the queue run on after the world");
    EXPECT_TRUE(Game.CanTap("Worlds"));
}

// The upgrade screen does without its frame's entrance: it slides its header and footer in, and says it is coming in
// until they have.
TEST_F(WorldScreensTest, TheUpgradeScreenIsComingInUntilItsHeaderAndFooterHaveSlidIn) {
    Start(12);
    // Goes home without ComeHomeFromAWin, which would itself wait for the footer and so hide what
    // UntilEntered has to prove.
    Session().LoadHomeView(LoadHomeContextType::LevelComplete);
    Game.Until(Views::MetaUpgradeView);
    Game.UntilEntered();
    EXPECT_FALSE(tween::IsTweening(*Upgrade().Refs().Header));
    EXPECT_FALSE(tween::IsTweening(*Upgrade().Refs().Footer));
}

TEST_F(WorldScreensTest, AQuickSecondPressKeepsThePaceOfOneHold) {
    Start(40);
    ComeHomeFromAWin();
    Press();
    Lift();
    Press();
    EXPECT_EQ(Balance(), 32) << "each press pays a step at once";
    // The first hold, still waiting out its pause, must not wake to pay beside the second.
    const float interval = HoldInterval();
    Game.Wait(interval / 2);
    EXPECT_EQ(Balance(), 32);
    // One and a half pauses after the second press exactly one more step is due. A first hold that
    // was still alive would have paid as well and left fewer than 28.
    Game.Wait(interval);
    EXPECT_EQ(Balance(), 28);
    Lift();
}

TEST_F(WorldScreensTest, AfterABuiltObjectHoldingGoesOnByItselfOnlyWhileTheFingerStaysDown) {
    for (const bool staysDown : {true, false}) {
        Start(40);
        ComeHomeFromAWin();
        Press();
        // The first object costs 10, so it takes three steps of 4, the last of which pays for only
        // 2. The exact check after the wait shows that no fourth step slipped in.
        Game.Until([] { return Balance() <= 28; }, "the first object to be built");
        ASSERT_EQ(Balance(), 28) << "three steps built the first object";
        // The hold ends by itself with the object, although the finger is still on the button.
        EXPECT_FALSE(Upgrade().IsHolding());
        if (!staysDown) {
            Lift();
        }
        Game.Until([] { return Shown().Objects[1].MetaObjectAnimation->Body->IsActiveInHierarchy(); },
                   "the next object to drop in");
        // Just short of the delay, and then as far past it.
        constexpr float Margin = 0.1f;
        Game.Wait(MetaWorld::NextObjectSeconds - Margin);
        EXPECT_EQ(Balance(), 28) << "the next object is still on its way";
        Game.Wait(2 * Margin);
        // With the finger down the payments have started again; with it lifted the 28 gems are
        // untouched.
        EXPECT_EQ(Balance() < 28, staysDown);
        // The finger must be up before the game starts anew for the next pass.
        if (staysDown) {
            Lift();
        }
        Relaunch();
    }
}

TEST_F(WorldScreensTest, ABuiltWorldMakesWayForTheNextAndAPressMeanwhileDoesNothing) {
    // The meadow's last object has 2 of its 6 gems, so a single step of 4 completes the world.
    Start(40, 0, 5, 2);
    ComeHomeFromAWin();
    Press();
    Lift();
    EXPECT_EQ(Balance(), 36);
    EXPECT_EQ(Saved("CurrentMetaId"), 1);
    EXPECT_FALSE(Upgrade().CanUpgrade());

    // The button has gone with the footer, so only a finger already on its way could reach it.
    Game.Until([] { return !ui::FindTapPoint(*Upgrade().Refs().UpgradeButton); }, "the footer to go");
    // Calls the handlers directly, since no touch finds the button any more. The press must be
    // turned away by the screen itself, and so must a hold that would start from it.
    Upgrade().OnButtonPress();
    Upgrade().OnButtonRelease();
    Game.Wait(5 * HoldInterval());
    EXPECT_EQ(Balance(), 36) << "the next world is not in yet";

    // The name alone is not enough: the beach is already the shown world while it is still sliding
    // in, and it has arrived only at x = 0.
    Game.Until([] { return Shown().WorldData.MetaWorldId == "beach" && Shown().GetNode().LocalPosition().x == 0; },
               "the next world to slide in");
    EXPECT_TRUE(Shown().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Upgrade().Refs().ProgressText->PlainText(), "0%");
    Press();
    Lift();
    EXPECT_EQ(Balance(), 32) << "a new press builds the new world";
    // The step pays 4 of the 5 gems the beach's first object costs.
    EXPECT_EQ(Shown().Objects[0].Remaining, 1);
}

TEST_F(WorldScreensTest, AWorldBuiltWithTheLastGemsLeavesTheHomePageWholeWithTheNextWorldOnIt) {
    // The meadow with its last gems, and then the beach, the last world, with gems to spare.
    for (const auto& [world, balance] : {std::pair{0, 4}, {1, 9}}) {
        Start(balance, world, 5, world == 0 ? 2 : 3);
        ComeHomeFromAWin();
        Press();
        Lift();
        EXPECT_EQ(Balance(), balance - 4);
        Game.Until([] { return !IsOpen(Views::MetaUpgradeView); }, "the screen to close");
        Game.Until([this] { return Game.CanTap("Worlds") && Game.CanTap("Play"); },
                   fmt::format("home in world {}", world));
        EXPECT_EQ(Shown().WorldData.MetaWorldId, "beach") << world;
        EXPECT_TRUE(Shown().GetNode().IsActiveInHierarchy()) << world;
        // After the meadow the beach stands there untouched, with six objects of 5 gems each to
        // pay; after the beach nothing is left to pay.
        EXPECT_EQ(Shown().Remaining(), world == 0 ? 30 : 0) << world;
        Relaunch();
    }
}

TEST_F(WorldScreensTest, TheListOpensTheWorldsThatArePlayableAndShakesTheLockOfTheOthers) {
    // The meadow is in progress with two of six objects built, which leaves the beach locked.
    Start(0, 0, 2);
    Game.Tap("Worlds");
    ASSERT_TRUE(IsOpen(Views::MetaScrollView));
    EXPECT_FALSE(Game.CanTap("Play")) << "the home page makes way";
    UntilListRests();

    MetaScrollViewItem& beach = Cell(2);
    EXPECT_TRUE(beach.IsLocked());
    EXPECT_TRUE(beach.LockIcon->IsActive());
    EXPECT_TRUE(beach.MetaWorldImage->IsGreyscale());
    MetaScrollViewItem& meadow = Cell(1);
    EXPECT_FALSE(meadow.IsLocked());
    EXPECT_TRUE(meadow.ProgressIcon->IsActive());
    EXPECT_EQ(meadow.MetaProgressText->PlainText(), fmt::format("{:.0f}%", Meta().GetMetaProgress() * 100));

    Game.Tap("World2/Open");
    // The lock is turned away from its rest angle while it shakes and must come back to exactly
    // zero.
    Game.Until([&beach] { return beach.LockTransform->LocalEuler() != Vec3(0); }, "the lock to shake");
    EXPECT_FALSE(List().IsCloudAnimationPlaying());
    Game.Until([&beach] { return beach.LockTransform->LocalEuler() == Vec3(0); }, "the shake to end");
    EXPECT_EQ(List().WorldOnView(), nullptr);

    Game.Tap("World1/Open");
    EXPECT_TRUE(List().IsCloudAnimationPlaying());
    // Index 1 is the second world. The press is sent while the clouds are already closing over the
    // first choice, so it must not replace that choice.
    List().OnMetaWorldPressed(1);
    Game.Until([] { return List().WorldOnView() != nullptr; }, "the world to open");
    auto& world = dynamic_cast<MetaWorld&>(*List().WorldOnView());
    EXPECT_EQ(world.WorldData.MetaWorldId, "meadow") << "the second press came in the clouds";
    // The same meadow has four objects left to build at home. The list shows a finished one,
    // whatever the saved counters say.
    EXPECT_EQ(world.Remaining(), 0) << "shown built";
    EXPECT_FALSE(List().Refs().Container->IsActive());
    EXPECT_EQ(List().Refs().MetaWorldName->PlainText(), "1. meadow");

    // Back leads from the world to the list; only Close, further down, leads on to the home page.
    Game.Tap("Back");
    Game.Until([] { return List().WorldOnView() == nullptr && List().Refs().Container->IsActive(); },
               "the list to come back");

    Game.Tap("Close");
    Game.Until([this] { return !IsOpen(Views::MetaScrollView) && Game.CanTap("Play"); }, "the home page");
    EXPECT_TRUE(Game.CanTap("Worlds"));
    EXPECT_TRUE(Shown().GetNode().IsActiveInHierarchy()) << "the home world is back";
}

TEST_F(WorldScreensTest, TheListTicksTheBuiltWorldsWhateverTheOneInProgressSays) {
    // With four of six objects built, the world in progress stands at 67 percent. World 2 lies
    // past the last one, so both are built, and the object count of 4 that is still saved must not
    // lower the second cell's figure.
    const struct {
        int World;
        std::vector<std::string> Percent;
        std::vector<bool> Ticked;
    } cases[] = {
        {1, {"100%", "67%"}, {true, false}},
        {2, {"100%", "100%"}, {true, true}},
    };
    for (const auto& progress : cases) {
        Start(0, progress.World, 4);
        Game.Tap("Worlds");
        UntilListRests();
        for (const int number : {1, 2}) {
            MetaScrollViewItem& cell = Cell(number);
            EXPECT_EQ(cell.MetaProgressText->PlainText(), progress.Percent[number - 1]) << progress.World << number;
            EXPECT_EQ(cell.TickIcon->IsActive(), progress.Ticked[number - 1]) << progress.World << number;
            // Exactly one of the two icons is active, the tick on a built world and the progress
            // icon on one that is not.
            EXPECT_NE(cell.ProgressIcon->IsActive(), progress.Ticked[number - 1]) << progress.World << number;
            EXPECT_FALSE(cell.IsLocked());
        }
        Game.Tap("Close");
        Relaunch();
    }
}

TEST_F(WorldScreensTest, ALockShakesAsTheListsConfigSays) {
    constexpr float PunchSeconds = 3;
    // Set before the start, so that the list is made with it. The doubled braces come out of fmt
    // as single ones.
    Game.Configure("MetaScrollViewAnimationConfig",
                   fmt::format(R"({{"LockPunch": [0, 0, 30], "LockPunchDuration": {}}})", PunchSeconds));
    Start(0);
    Game.Tap("Worlds");
    UntilListRests();
    Game.Tap("World2/Open");
    Game.Wait(PunchSeconds / 2);
    EXPECT_NE(Cell(2).LockTransform->LocalEuler(), Vec3(0)) << "still shaking, long after a short shake";
    // Half a second past the end of the three, by which time the lock has to be exactly upright
    // again.
    Game.Wait(PunchSeconds / 2 + 0.5f);
    EXPECT_EQ(Cell(2).LockTransform->LocalEuler(), Vec3(0));
}

TEST_F(WorldScreensTest, TheListOpensOnTheWorldInProgressWithASmallSwing) {
    const std::string world = R"({"Data": {"MetaWorldId": "beach", "MetaWorldSprite": "worlds/beach"},
                                  "Costs": [5, 5, 5, 5, 5, 5]})";
    // Fills the list with five copies of one world, since only their number and place matter here.
    Game.Configure("WorldMetaSystem", fmt::format(R"({{"Worlds": [{0}, {0}, {0}, {0}, {0}]}})", world));
    // The first three worlds swing down into place from a little above them, the later ones up from below.
    for (const auto& [inProgress, fromAbove] : {std::pair{0, true}, {2, true}, {3, false}, {4, false}}) {
        Start(0, inProgress);
        Game.Tap("Worlds");
        // Five worlds are spread over the scroll range from 0 to 1 in steps of a quarter, so the
        // third rests at 0.5 and the fourth at 0.75.
        const float share = static_cast<float>(inProgress) / 4;
        // Read right after the tap, while the swing is still on; a wait before this line would let
        // it die away.
        const float swing = List().Refs().ScrollRect->NormalizedPosition() - share;
        // Shows that there is a swing at all. The check of its direction alone would pass for the
        // later worlds even if the list stood still.
        EXPECT_GT(std::abs(swing), 0.02f) << inProgress;
        EXPECT_EQ(swing > 0, fromAbove) << inProgress;
        UntilListRests();
        EXPECT_NEAR(List().Refs().ScrollRect->NormalizedPosition(), share, 0.01f) << inProgress;
        EXPECT_TRUE(Cell(inProgress + 1).ProgressIcon->IsActive()) << "the world in progress is in view";
        Game.Tap("Close");
        Relaunch();
    }
}

TEST_F(WorldScreensTest, TheListShowsASpecialWorldInItsPlaceEvenAfterItsNeighbourWasLookedAt) {
    Start(0, 1);
    // Opens a world from the list, notes its id and goes straight home from it, so that each look
    // starts with a newly opened list.
    const auto lookAt = [this](std::string_view cell) {
        Game.Tap("Worlds");
        UntilListRests();
        Game.Tap(cell);
        Game.Until([] { return List().WorldOnView() != nullptr; }, "the world to open");
        // A copy, because the world is left before the id is returned.
        const std::string id = List().WorldOnView()->WorldData.MetaWorldId;
        Game.Tap("Home");
        Game.Until([this] { return Game.CanTap("Worlds"); }, "the home page");
        return id;
    };
    EXPECT_EQ(lookAt("World2/Open"), "beach");
    Meta().AddSpecialMeta("winter");
    // The winter world has taken the beach's index, and the beach has moved up to third place. The
    // beach was opened under that index just before, so a world kept by its index would come up
    // again here.
    EXPECT_EQ(lookAt("World2/Open"), "winter");
    EXPECT_EQ(lookAt("World1/Open"), "meadow");
}

} // namespace
} // namespace velkit
