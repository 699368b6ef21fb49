/*
 * Steps through the building of the home worlds, where gems are poured into one object after
 * another, and checks the shown objects against the saved counters. Start takes the gems in hand,
 * the world, the object in progress and what was paid into it, and each Step pays once. A step
 * takes four gems, or all that is left if there are fewer. Relaunch rebuilds everything from the
 * saved values, so a test that presets a counter must relaunch before it shows. The meadow's
 * objects cost 10, 6, 6, 6, 6 and 6 gems, the beach's 5 each and the special winter world's seven
 * 3 each.
 */
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/World/Dioramas.h"
#include "Velkit/Meta/World/MetaObjectAnimation.h"
#include "support/WorldTest.h"

namespace velkit {
namespace {

using WorldMetaTest = WorldTest;

// What each object still needs, in building order; 0 means it is built.
std::vector<int> RemainingOf(MetaWorld& world) {
    std::vector<int> remaining;
    for (const MetaObject& object : world.Objects) {
        remaining.push_back(object.Remaining);
    }
    return remaining;
}

// Tells which objects stand in the world. The built ones and the one in progress do, those after
// it do not.
std::vector<bool> ShownOf(MetaWorld& world) {
    std::vector<bool> shown;
    for (const MetaObject& object : world.Objects) {
        shown.push_back(object.RootObject->IsActive());
    }
    return shown;
}

TEST_F(WorldMetaTest, EachStepPaysUpToTheFillAndWhatAnObjectDidNotNeedIsNotCarriedOver) {
    Start(20);
    // The checks below index into the objects, so a wrong count has to end the test here.
    ASSERT_EQ(Shown().Objects.size(), 6u);

    Step();
    EXPECT_EQ(Meta().CurrencyAnimation().FlyingCount(), 1) << "a gem flies to the object";
    Node& gem = *Node::Root().FindDescendant("BlocksContainer")->Children().front();
    const Vec3 start = gem.Position();
    const Vec3 object = Shown().Objects[0].MetaObjectAnimation->Body->Position();
    // Halfway is measured against the distance at the start, so the check does not depend on how
    // long the flight takes.
    Game.Until([&] { return glm::distance(gem.Position(), object) < glm::distance(start, object) / 2; },
               "the gem to be halfway there");
    ASSERT_TRUE(gem.IsActive()) << "a flight across the screen takes a moment";
    EXPECT_LT(glm::distance(gem.Position(), object), glm::distance(start, object)) << "on its way";
    EXPECT_LT(gem.Position().y, object.y + glm::distance(start, object) / 2) << "and not far above it";
    Step();
    // Two steps have taken 8 of the 20 gems. The first object costs 10, so 2 are missing and it is
    // 0.8 full.
    EXPECT_EQ(Balance(), 12);
    EXPECT_EQ(Shown().Objects[0].Remaining, 2);
    EXPECT_FLOAT_EQ(Shown().Objects[0].Progress, 0.8f);
    EXPECT_EQ(Saved("MetaProgress"), 8);
    EXPECT_EQ(Shown().State(), MetaWorldState::Incomplete);
    EXPECT_TRUE(Shown().Objects[0].MeshRenderers.front()->GetMaterial().Mask == 0.8f) << "the object fills in";

    // Two were missing, and the step still takes four.
    Step();
    EXPECT_EQ(Balance(), 8);
    EXPECT_EQ(Shown().State(), MetaWorldState::ObjectComplete);
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 6, 6, 6, 6, 6}));
    EXPECT_EQ(Saved("MetaObjectInProgress"), 1);
    EXPECT_EQ(Saved("MetaProgress"), 0);
    EXPECT_EQ(Shown().Objects[0].MetaObjectAnimation->State(), MetaObjectAnimation::Out) << "it pops";
    EXPECT_TRUE(Shown().Objects[0].Shadow->IsActive()) << "and casts its shadow once built";

    // Both have to be over: the object may come to rest while gems are still in the air, and the
    // next object is looked for only after that.
    Game.Until(
        [&] {
            return Shown().Objects[0].MetaObjectAnimation->State() == MetaObjectAnimation::IdleCompleted &&
                   Meta().CurrencyAnimation().FlyingCount() == 0;
        },
        "the built object to rest and the gems to land");
    EXPECT_EQ(ShownOf(Shown()), (std::vector<bool>{true, true, false, false, false, false})) << "the next drops in";
    EXPECT_EQ(Meta().CurrencyAnimation().FlyingCount(), 0) << "the gems have landed";
    EXPECT_FALSE(Shown().Objects[1].Shadow->IsActive());
}

TEST_F(WorldMetaTest, ABalanceBelowTheFillIsTakenWholeAndEndsUpgrading) {
    // Three gems are less than the four a step takes, so the step pays three and leaves 7 of the
    // first object's 10.
    Start(3);
    Step();
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Shown().Objects[0].Remaining, 7) << "what was in hand, and no more";
    EXPECT_EQ(Saved("MetaProgress"), 3);
    EXPECT_FALSE(Meta().CanUpdateMeta());
}

TEST_F(WorldMetaTest, TheSavedCountersRebuildTheWorldAfterARestart) {
    // Two objects are built and 1 of 6 gems is in the third, which therefore needs 5 more.
    Start(10, 0, 2, 1);
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 0, 5, 6, 6, 6}));
    EXPECT_EQ(ShownOf(Shown()), (std::vector<bool>{true, true, true, false, false, false}));
    // Each object counts for a sixth of the world whatever it costs: two whole ones and a sixth of
    // the third make about 0.36.
    EXPECT_NEAR(Meta().GetMetaProgress(), (1 + 1 + 1.0f / 6) / 6, 1e-5f);

    Step();
    // The step adds its four gems to the one already paid, which leaves 1 of 6 to pay after the
    // restart.
    EXPECT_EQ(Saved("MetaProgress"), 5);
    Relaunch();
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 0, 1, 6, 6, 6})) << "after the restart";
    EXPECT_EQ(ShownOf(Shown()), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(WorldMetaTest, BuildingAWorldMovesOnToTheNextAndBuildingTheLastLeavesItShownBuilt) {
    // The last object has 4 of its 6 gems. The step takes four although two would do, which
    // completes the world and leaves 26.
    Start(30, 0, 5, 4);
    Step();
    EXPECT_EQ(Shown().State(), MetaWorldState::WorldComplete);
    EXPECT_EQ(Saved("CurrentMetaId"), 1);
    EXPECT_EQ(Saved("MetaObjectInProgress"), 0);
    EXPECT_EQ(Saved("MetaProgress"), 0);
    EXPECT_EQ(Balance(), 26);

    // The saved counters already point at the beach, but the meadow stays on show until the next
    // world is asked for.
    Meta().SpawnNextMetaWorld();
    EXPECT_EQ(Shown().WorldData.MetaWorldId, "beach");
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{5, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(Meta().CanUpdateMeta());

    // Jumps to the beach's last object with 3 of 5 gems paid, so that one more step builds the
    // last world.
    Preset("MetaObjectInProgress", 5);
    Preset("MetaProgress", 3);
    Relaunch();
    ASSERT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 0, 0, 0, 0, 2}));
    Step();
    EXPECT_TRUE(Meta().AllWorldsUnlocked());
    EXPECT_FALSE(Meta().CanUpdateMeta()) << "with currency left";
    // The saved id now points one past the last world, while the world in progress stays at the
    // last valid index, 1.
    EXPECT_EQ(Saved("CurrentMetaId"), 2);
    EXPECT_EQ(Meta().GetMetaInProgress(), 1);

    const int left = Balance();
    Step();
    EXPECT_EQ(Balance(), left) << "nothing more is taken";
    Meta().SpawnNextMetaWorld();
    EXPECT_EQ(Shown().WorldData.MetaWorldId, "beach");
    EXPECT_EQ(Shown().State(), MetaWorldState::WorldComplete);
    // Six zeros, with round brackets: every object of the last world is built.
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>(6, 0)));
}

TEST_F(WorldMetaTest, ASpecialWorldIsPlayedWhereItWasAddedWithCountersOfItsOwn) {
    // The beach is in progress, with two objects built and one gem in the third. The winter world
    // takes its place in the order and pushes it back by one, and those counters must outlast the
    // detour.
    Start(40, 1, 2, 1);
    // The id is matched without regard to case: the saved entry and the order both hold it in
    // lower case.
    Meta().AddSpecialMeta("Winter");
    EXPECT_EQ(Order(), (std::vector<std::string>{"meadow", "winter", "beach"}));
    EXPECT_EQ(Shown().WorldData.MetaWorldId, "winter");
    EXPECT_EQ(Game.Get("SpecialMetaSavedData"), Json(R"({"SavedData":[{"Index":1,"MetaId":"winter","Progress":0}]})"));
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>(7, 3))) << "its own counters start at nothing";

    Step();
    // Four gems go into an object that costs 3, so it is built and the fourth gem is lost. Only
    // the special counters move; the beach's stay at 2 and 1.
    EXPECT_EQ(Saved("SpecialMetaObjectInProgress"), 1);
    EXPECT_EQ(Saved("MetaObjectInProgress"), 2);
    EXPECT_EQ(Saved("MetaProgress"), 1);

    // Again by the same id, by one that no special world has, and by the world in progress's own: nothing changes.
    const Json saved = Game.Get("SpecialMetaSavedData");
    for (const std::string_view id : {"WINTER", "meadow", "volcano", "winter"}) {
        Meta().AddSpecialMeta(id);
        EXPECT_EQ(Order(), (std::vector<std::string>{"meadow", "winter", "beach"})) << id;
        EXPECT_EQ(Game.Get("SpecialMetaSavedData"), saved) << id;
    }

    Relaunch();
    EXPECT_EQ(Order(), (std::vector<std::string>{"meadow", "winter", "beach"})) << "restored";
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 3, 3, 3, 3, 3, 3}));

    // Object 6 is the last of the seven, so the next step completes the special world.
    Preset("SpecialMetaObjectInProgress", 6);
    Relaunch();
    Step();
    EXPECT_EQ(Game.Get("SpecialMetaSavedData"),
              Json(R"({"SavedData":[{"Index":1,"MetaId":"winter","Progress":100}]})"));
    EXPECT_EQ(Saved("SpecialMetaObjectInProgress"), 0);
    Meta().SpawnNextMetaWorld();
    EXPECT_EQ(Shown().WorldData.MetaWorldId, "beach");
    // The first two are built and the third has 1 of its 5 gems, just as before the winter world
    // came in.
    EXPECT_EQ(RemainingOf(Shown()), (std::vector<int>{0, 0, 4, 5, 5, 5})) << "the beach goes on where it stood";

    Relaunch();
    EXPECT_EQ(Order(), (std::vector<std::string>{"meadow", "winter", "beach"})) << "a built one keeps its place";
}

TEST_F(WorldMetaTest, ASavedSpecialWorldThatCannotBePlacedIsLeftOutAndTheGameStarts) {
    // Announced before the loop, for the case whose JSON breaks off in the middle.
    Game.ExpectError("the saved special worlds is unreadable");
    // With two worlds, the index 5 lies beyond the end and -1 before the start, while 2 is just
    // behind the last and appends. An empty text for the log means that the case makes no claim
    // about what is logged.
    const struct {
        std::string_view Saved;
        std::vector<std::string> Order;
        std::string_view Logged;
    } cases[] = {
        {R"({"SavedData":[{"Index":5,"MetaId":"winter","Progress":0}]})", {"meadow", "beach"}, "is left out"},
        {R"({"SavedData":[{"Index":-1,"MetaId":"winter","Progress":0}]})", {"meadow", "beach"}, "is left out"},
        {R"({"SavedData":[{"Index":0,"MetaId":"volcano","Progress":0}]})", {"meadow", "beach"}, ""},
        {R"({"SavedData":[{"Index":)", {"meadow", "beach"}, "special worlds"},
        {R"({"SavedData":[{"Index":2,"MetaId":"Winter","Progress":100}]})", {"meadow", "beach", "winter"}, ""},
    };
    for (const auto& saved : cases) {
        // A message from an earlier case must not satisfy this one.
        Logged.Clear();
        Preset("SpecialMetaSavedData", std::string(saved.Saved));
        Start(0);
        EXPECT_EQ(Order(), saved.Order) << saved.Saved;
        EXPECT_TRUE(saved.Logged.empty() || Logged.Has(saved.Logged)) << saved.Saved;
        EXPECT_TRUE(Game.CanTap("Play")) << saved.Saved;
    }
}

TEST_F(WorldMetaTest, SavedCountersThatNoObjectCanHoldAreForgottenAndTheWorldStillTakesGems) {
    // The world has objects 0 to 5. An object outside that range starts the world over; a bad
    // payment loses only the payment and keeps the object. A payment of 6 into an object that
    // costs 6 counts as bad too, since an object paid in full would have made way for the next.
    const struct {
        int Object;
        int Progress;
        std::vector<int> Remaining;
        bool Logged;
    } cases[] = {
        {1, 5, {0, 1, 6, 6, 6, 6}, false},  {6, 0, {10, 6, 6, 6, 6, 6}, true}, {9, 3, {10, 6, 6, 6, 6, 6}, true},
        {-2, 1, {10, 6, 6, 6, 6, 6}, true}, {1, 6, {0, 6, 6, 6, 6, 6}, true},  {1, 40, {0, 6, 6, 6, 6, 6}, true},
        {1, -3, {0, 6, 6, 6, 6, 6}, true},
    };
    for (const auto& saved : cases) {
        const std::string which = fmt::format("object {}, paid {}", saved.Object, saved.Progress);
        Logged.Clear();
        Start(4, 0, saved.Object, saved.Progress);
        EXPECT_EQ(RemainingOf(Shown()), saved.Remaining) << which;
        // Compared both ways, so that the good counters in the first case must not log a complaint
        // either.
        EXPECT_EQ(Logged.Has("saved"), saved.Logged) << which;
        EXPECT_EQ(Shown().State(), MetaWorldState::Incomplete) << which;

        // What a step pays is what the next start finds.
        Step();
        EXPECT_EQ(Balance(), 0) << which;
        const std::vector<int> paid = RemainingOf(Shown());
        Relaunch();
        EXPECT_EQ(RemainingOf(Shown()), paid) << which;
    }
}

TEST_F(WorldMetaTest, AnObjectWithoutAPriceIsRefused) {
    MetaWorldConfig meadow{.Data = {.MetaWorldId = "meadow"}, .Costs = {20, 10, 15, 30, 10, 15}};
    // The untouched list is accepted first, which ties the refusals below to the one price that is
    // changed.
    EXPECT_NO_THROW(DioramaTemplate(meadow));
    for (const int price : {0, -5}) {
        meadow.Costs[2] = price;
        EXPECT_THROW(DioramaTemplate(meadow), AssetError) << price;
    }
}

TEST_F(WorldMetaTest, TheWorldMetaLetsEveryLevelOnAndSpeedsUpWithTheCurrencyInHand) {
    Start(0, 1);
    const BaseMeta& meta = Meta();
    EXPECT_EQ(meta.MetaSystemType(), MetaSystemType::WorldMeta);
    EXPECT_TRUE(meta.CanMoveToNextLevel());
    EXPECT_FALSE(meta.CanSaveProgress());
    EXPECT_TRUE(meta.MaxLevelsPlayed());
    EXPECT_TRUE(meta.GetMetaButtonState());
    EXPECT_EQ(meta.GetMetaAnalyticsData(), nullptr);
    EXPECT_FALSE(meta.CanUpdateMeta()) << "with nothing to spend";

    IMetaSystem& system = Systems().MetaSystem();
    // The pause between steps shrinks evenly with the gems in hand, by 0.04 seconds for every 50,
    // until it reaches 0.02 at 100 gems and stays there.
    for (const auto& [balance, seconds] : {std::pair{0, 0.1f}, {50, 0.06f}, {100, 0.02f}, {300, 0.02f}}) {
        // Adds the difference to what is in hand, so the balance itself ends up at the listed
        // value: 0, 50, 50 and then 200 are added.
        Systems().CurrencySystem().AddCurrency(CurrencyType::MetaCurrency, balance - Balance(),
                                               GameItemSource::Debugger);
        EXPECT_NEAR(system.MetaUpgradeSpeed(), seconds, 1e-5f) << balance;
    }
    EXPECT_TRUE(meta.CanUpdateMeta());
    // An index outside the list gives the beach, on either side. So -1 is not drawn to the nearest
    // world, which would be the meadow.
    EXPECT_EQ(system.GetMetaDataAtIndex(-1).MetaWorldId, "beach");
    EXPECT_EQ(system.GetMetaDataAtIndex(2).MetaWorldId, "beach");
    EXPECT_EQ(system.GetMetaDataAtIndex(0).MetaWorldId, "meadow");
    EXPECT_EQ(system.MetaBgColor(-1), Color::Hex(0x102030));
}

TEST_F(WorldMetaTest, AWinPaysTheLevelsGemsOnTheFullScreenPanel) {
    // Set before the start, so that the end screen stays for the test to wait on.
    KeepsEndScreens = true;
    Start(0);
    Game.Play(1);
    Game.Until(Views::LevelComplete);
    Game.Until([] { return Balance() == 10; }, "the level's gems");
}

} // namespace
} // namespace velkit
