/*
 * Plays each kind of arrow on the rig's board through taps, bumps, hints, wands and erasers. A
 * test spawns an arrow, may put a blocker in the way of one of its bodies, acts on it and waits
 * for the movement to settle. What the arrow told the board is then read as an ordered list by
 * TakeReports, which also empties it, so each check sees only what came since the last. Colours
 * are compared with those the tuning gives for the arrow's present mechanic and behaviour.
 */
#include "puzzle/arrows/ArrowRig.h"

#include "puzzle/arrows/kinds/ZapArrow.h"
#include "puzzle/arrows/pool/ArrowPool.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {
namespace {

using enum ArrowMechanicType;

class ArrowKindsTest : public ArrowRig {
protected:
    BaseArrow& SpawnSimple() { return Spawn(Body({{0, 0}, {2, 0}})); }
    BaseArrow& SpawnTwin() { return Spawn(Linked(Twin, Body({{0, 0}, {2, 0}}), Body({{0, 1}, {6, 1}}))); }

    /// Three cells leftward and one upward from a shared tail.
    BaseArrow& SpawnBidirectional() {
        const auto pipe = ArrowType::ThreeD;
        return Spawn(Linked(Bidirectional, Body({{5, 5}, {2, 5}}, pipe), Body({{5, 5}, {5, 6}}, pipe)));
    }

    // Asks the arrow for its behaviour at the time of the call, so after a zap the expected
    // colours are those of a zapped arrow.
    static Color Expected(const BaseArrow& arrow, ArrowState state) {
        return Tuning().GetColor(state, arrow.MechanicType(), arrow.BehaviourType(), ArrowColorType::Default);
    }

    static bool ShowsGuide(const BaseArrow& arrow, int body = 0) {
        return arrow.Bodies().at(body)->GetNode().Find("Path")->IsActive();
    }
};

TEST_F(ArrowKindsTest, ASimpleArrowKeepsTheMarkOfABumpThroughHitsAndThemeChanges) {
    BaseArrow& arrow = SpawnSimple();
    // Blockers are set by body id. The head is at cell 2, so a blocker at 3 stops the arrow at
    // once and the tap ends in a bump.
    Blockers[0] = {3, 0};
    arrow.ExitArrow(0);
    Settle();
    EXPECT_EQ(ColorOf(arrow), Expected(arrow, ArrowState::WrongMove));

    const float width = arrow.Bodies()[0]->Line().StartWidth();
    arrow.ArrowGotHit(0);
    Wait(Tuning().HitBupOutDuration);
    EXPECT_GT(arrow.Bodies()[0]->Line().StartWidth(), width * 1.2f);
    // The width must return to exactly what it was, or repeated hits would slowly change the line.
    // The colour returns to the mark of the bump, not to the normal one.
    Until(
        [&] {
            return arrow.Bodies()[0]->Line().StartWidth() == width &&
                   ColorOf(arrow) == Expected(arrow, ArrowState::WrongMove);
        },
        "the hit's swell and flash to pass");
    arrow.ApplyTheme();
    EXPECT_FLOAT_EQ(arrow.Bodies()[0]->Line().StartWidth(), width);
    EXPECT_EQ(ColorOf(arrow), Expected(arrow, ArrowState::WrongMove));
}

TEST_F(ArrowKindsTest, AZappedArrowBlinksAtEveryBumpAndStrikesWhenItGoes) {
    BaseArrow& arrow = SpawnSimple();
    Zap(arrow);
    EXPECT_EQ(arrow.Bodies()[0]->Type(), ArrowType::ThreeD);
    EXPECT_EQ(arrow.GetSoundType(ArrowSoundTypes::Move), SoundType::ZapMove);
    EXPECT_FALSE(arrow.CanConvertToAshes());

    Blockers[0] = {3, 0};
    for (int bump = 0; bump < 2; ++bump) {
        arrow.ExitArrow(0);
        Settle();
        EXPECT_NE(ColorOf(arrow), Expected(arrow, ArrowState::Normal));
        Until([&] { return ColorOf(arrow) == Expected(arrow, ArrowState::Normal); }, "the blink to fade");
    }
    // Two bumps flash twice but cost a single star.
    const Reports bumps = TakeReports();
    EXPECT_EQ(std::ranges::count(bumps, "flash"), 2);
    EXPECT_EQ(std::ranges::count(bumps, "star lost 0"), 1);

    // The eraser counts as leaving too, so the zap goes looking for another arrow to burn.
    arrow.ApplyEraser(0, {});
    EXPECT_EQ(TakeReports(), (Reports{"exited 0", "seeks 1 to burn"}));
    Remove(arrow);
    // Once removed, the arrow carries no trace of the zap into its next use.
    EXPECT_EQ(arrow.FindBehaviour<ZapArrow>(), nullptr);
    EXPECT_EQ(arrow.BehaviourType(), ArrowBehaviour::None);
}

TEST_F(ArrowKindsTest, AHintOutlastsABlinkAndKeepsItsGuideLine) {
    BaseArrow& arrow = Spawn(Kind(Golden, Body({{0, 0}, {2, 0}}, ArrowType::ThreeD)));
    Blockers[0] = {3, 0};
    // An arrow that cannot leave is no candidate for a hint; with the blocker gone, the same
    // question is answered with yes.
    EXPECT_FALSE(arrow.CanApplyBooster(BoosterType::Hint));
    arrow.ExitArrow(0);
    Settle();
    Blockers.clear();
    ASSERT_TRUE(arrow.CanApplyBooster(BoosterType::Hint));
    arrow.ShowHint(0);
    // Past the end of the blink that the bump began, which must not paint over the hint.
    Wait(Tuning().MechanicWrongBlinkDelay);
    // Turning the grid's path off must not take away the guide line that the hint has put up.
    arrow.ActiveGridPath(false);
    EXPECT_EQ(ColorOf(arrow), Expected(arrow, ArrowState::Hint));
    EXPECT_TRUE(ShowsGuide(arrow));
    EXPECT_FALSE(arrow.CanApplyBooster(BoosterType::Hint));
    EXPECT_TRUE(arrow.CanApplyBooster(BoosterType::Wand));
    for (const BoosterType none : {BoosterType::GridScale, BoosterType::TimeFreeze, BoosterType::Punch}) {
        EXPECT_FALSE(arrow.CanApplyBooster(none)) << NameOf(none) << " takes no arrow";
    }

    arrow.IsInteractable = false;
    EXPECT_FALSE(arrow.CanApplyBooster(BoosterType::Wand));
    EXPECT_FALSE(arrow.CanApplyBooster(BoosterType::Eraser));
}

TEST_F(ArrowKindsTest, TwinsBumpTogetherForOneStarAndLeaveUnderTheTappedId) {
    BaseArrow& twin = SpawnTwin();
    Blockers[0] = {9, 0};
    EXPECT_FALSE(twin.CanApplyBooster(BoosterType::Wand));
    EXPECT_TRUE(twin.CanApplyBooster(BoosterType::Eraser));
    // Body 1 has a free way, but the twins only go together, so the blocker before body 0 holds
    // both.
    EXPECT_FALSE(twin.ExitArrow(1));
    Step(3);
    // This tap comes while the twins are still moving from the first one. It adds nothing to the
    // reports: one bump for each body, and one star under id 1, the body tapped first.
    twin.ExitArrow(0);
    Settle();
    EXPECT_EQ(TakeReports(), (Reports{"bump 0", "bump 1", "star lost 1", "obstructed 1", "flash", "obstructed 0",
                                      "flash", "stopped 1", "back"}));

    Blockers.clear();
    EXPECT_TRUE(twin.TryExitingArrow(0));
    Settle();
    EXPECT_EQ(TakeReports(), (Reports{"begin 0", "exited 0", "begin 1", "exited 1", "gone 0"}));
}

TEST_F(ArrowKindsTest, AWandSendsEachTwinOffByItself) {
    BaseArrow& twin = SpawnTwin();
    twin.ApplyWand(1);
    Until([&] { return Reported("exited 1") && !twin.IsMoving(); }, "the wanded body to leave");
    EXPECT_EQ(TakeReports(), Reports{"exited 1"});
    // The other body has not moved from its place.
    EXPECT_EQ(twin.GetHeadPosition(0), Vec3(2, 1, 0));
    twin.ApplyWand(0);
    Until([&] { return !twin.GetNode().IsActive(); }, "the twin to leave the board");
    // The twin is gone only when its second body has left. The report bears id 1, the body wanded
    // first, and not that of the last to go.
    EXPECT_EQ(TakeReports(), (Reports{"exited 0", "gone 1"}));
}

TEST_F(ArrowKindsTest, ATwinIsErasedOnceBothBodiesAreEvenAfterAnEraseWasCutShort) {
    int completions = 0;
    const auto count = [&](BaseArrow&) { ++completions; };
    // Enough rounds for the pool to hand the same twin out again.
    for (int round = 0; round < 4; ++round) {
        BaseArrow& twin = SpawnTwin();
        const auto strokes = twin.GetArrowErasingData();
        ASSERT_EQ(strokes.size(), 2u);
        ASSERT_TRUE(IsDrawn(twin, strokes[0].ArrowId));
        twin.ApplyEraser(strokes[0].ArrowId, count);
        Until([&] { return !IsDrawn(twin, strokes[0].ArrowId); }, "the first body to be rubbed out");
        EXPECT_EQ(completions, 0);
        // The first three rounds stop after one body, and the twin goes back to the pool half
        // erased. Only the last round rubs out both, so anything left over from an earlier round
        // would upset the count of one.
        if (round == 3) {
            twin.ApplyEraser(strokes[1].ArrowId, count);
            Until([&] { return completions > 0; }, "the twin's erasing to complete");
        }
        Remove(twin);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(ArrowKindsTest, ABidirectionalArrowIsErasedInOneStrokeFromHeadToHead) {
    constexpr float strokeSeconds = 2;
    // The stroke reaches the second body once it has rubbed out three of the four cells.
    constexpr float secondBodySeconds = strokeSeconds * 3 / 4;
    // With both limits equal, the length of the arrow has no say in how long the stroke takes.
    Tuning().EraseDurationMinLimit = strokeSeconds;
    Tuning().EraseDurationMaxLimit = strokeSeconds;
    BaseArrow& arrow = SpawnBidirectional();
    const auto strokes = arrow.GetArrowErasingData();
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].PathPoints.front(), Vec3(2, 1, 5));
    EXPECT_EQ(strokes[0].PathPoints.back(), Vec3(5, 1, 6));

    bool isErased = false;
    // Body 1 is the one asked for, yet the stroke starts at the head of body 0, so that body is
    // reported first.
    arrow.ApplyEraser(1, [&](BaseArrow&) { isErased = true; });
    float elapsed = 0;
    // Takes times counted from the start of the stroke and waits only for the difference: 1.4, 1.9
    // and 2.1 seconds become waits of 1.4, 0.5 and 0.2.
    const auto waitTill = [&](float seconds) { Wait(seconds - std::exchange(elapsed, seconds)); };
    waitTill(secondBodySeconds - 0.1f);
    EXPECT_EQ(TakeReports(), Reports{"exited 0"});
    waitTill(strokeSeconds - 0.1f);
    EXPECT_EQ(TakeReports(), Reports{"exited 1"});
    EXPECT_FALSE(isErased);
    waitTill(strokeSeconds + 0.1f);
    EXPECT_TRUE(isErased);
}

TEST_F(ArrowKindsTest, ABidirectionalArrowsKnobHidesForABumpAndAHintMarksBothEnds) {
    BaseArrow& arrow = SpawnBidirectional();
    const Node& knob = *arrow.GetNode().FindDescendant("Knob");
    EXPECT_EQ(GridUtility::ToCell(knob.Position()), (Cell{5, 5}));
    // The second head is at row 6, which leaves four free cells before the blocker and so some
    // frames of movement in which to watch the knob.
    Blockers[1] = {5, 11};
    arrow.ExitArrow(0);
    // The limit on frames ends the loop even if the arrow never comes to rest.
    for (int frame = 0; arrow.IsMoving() && frame < MostFrames; ++frame, Step()) {
        ASSERT_FALSE(knob.IsActive());
    }
    EXPECT_TRUE(knob.IsActive());

    EXPECT_EQ(arrow.GetPropPosition(-1), arrow.GetPropPosition(0)) << "an unknown id stands for the first body";
    // One id is enough for both bodies, as a hint for either marks the two.
    ASSERT_EQ(arrow.GetArrowIdsForBooster(BoosterType::Hint).size(), 1u);
    arrow.ShowHint(1);
    EXPECT_TRUE(ShowsGuide(arrow, 0) && ShowsGuide(arrow, 1));
    EXPECT_EQ(ColorOf(arrow, 0), Expected(arrow, ArrowState::Hint));
}

TEST_F(ArrowKindsTest, RecordsThatCouldNeverLeaveAreRefused) {
    // A single point gives no direction to leave in, and a twin needs a second body linked to it.
    EXPECT_THROW(Spawn(Body({{0, 0}})), ArgumentError);
    EXPECT_THROW(Spawn(Kind(Twin, Body({{0, 0}, {2, 0}}))), ArgumentError);
}

TEST_F(ArrowKindsTest, ThePoolIsMadeOnceAndRefusesWhatItHasNoTemplateFor) {
    // The rig has already made the pool, so a second call returns null instead of replacing it.
    EXPECT_EQ(ArrowPool::InitPool(Node::Root(), {}), nullptr);
    EXPECT_THROW(Pool->GetArrowByType(static_cast<ArrowType>(7)), ArgumentError);
    // A pool built directly, without InitPool, has no templates to draw from, which is a different
    // error from asking for an unknown type.
    EXPECT_THROW(ArrowPool().GetArrowByMechanic(Simple), InvalidOperationError);

    // Of two templates for the same type the first is kept, so the pool size is 1 and not 2.
    ArrowPrefabsSO templates({}, {{ArrowType::Simple, 1}, {ArrowType::Simple, 2}});
    templates.Initialize();
    EXPECT_EQ(templates.GetArrowPrefabData(ArrowType::Simple).InitialPoolSize, 1);
}

} // namespace
} // namespace puzzle
