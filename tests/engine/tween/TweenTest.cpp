/*
 * Checks how tweens advance, end, die and combine, by stepping the engine frame by frame and
 * reading back a node's transform and a log of callbacks. The fixture supplies the node, and its
 * Note actions append words to one shared string, so a single comparison covers both which
 * callbacks fired and in what order. A step is a sixtieth of a second, so Step(30) is half a
 * second, and the expected positions follow from such counts.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float Close = 1e-3f;

class TweenTest : public EngineTest {
protected:
    // Linear, so that the position is proportional to the frames stepped: a move to 60 in one
    // second gains 1 each frame.
    Tween MoveTo(float x, float seconds) { return tween::LocalMoveX(Box, x, seconds).Ease(Ease::Linear); }
    float X() const { return Box->LocalPosition().x; }
    // The word is copied into the action, but the log is reached through the fixture, so the
    // action must not run after the test has ended.
    Action Note(std::string word) {
        return [this, word] { Notes += word + " "; };
    }

    Ref<Node> Box = Node::Root().AddChild("Box");
    std::string Notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // A thousandth of the way may change the value by 0.05 at most, which leaves room for
            // the steep elastic and bouncing eases but not for a break between their pieces.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << NameOf(ease);
        }
    }
    // Unset behaves as a quadratic ease-out: 1 - 0.75 * 0.75 = 0.4375. InOutBack is negative here
    // because it first pulls back behind its start.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Unset, 0.4375f},     {Ease::InCubic, 0.0156f},    {Ease::InOutSine, 0.1464f}, {Ease::OutBack, 0.8174f},
        {Ease::OutBounce, 0.4727f}, {Ease::InOutBack, -0.0997f}, {Ease::OutElastic, 0.9116f}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), expected, Close) << NameOf(ease);
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f, 4), Eased(Ease::OutBack, 0.6f));
}

TEST(Curve, ReadsFromConfigAndIsFlatBeyondItsEnds) {
    const auto curve = FromJson<Curve>(Json::Parse(R"({"Keys": [{"Time": 1, "Value": 2}, {"Time": 3, "Value": 6}]})"));
    EXPECT_EQ(curve.Evaluate(0), 2);
    // The curve is smooth between keys, not straight. 1.5 is a quarter of the way from 1 to 3,
    // which smooths to 0.15625, and 2 + 0.15625 * 4 = 2.625.
    EXPECT_EQ(curve.Evaluate(1.5f), 2.625f);
    EXPECT_EQ(curve.Evaluate(9), 6);
    EXPECT_NEAR(Curve::Linear(0, 0, 4, 10).Evaluate(1), 2.5f, Close);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnAnInactiveNode) {
    Box->SetActive(false);
    tween::LocalMoveX(Box, 20, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
    Step(20);
    // Still within the delay, after a third of a second. The tween must start from this 10, not
    // from the 0 at which it was created, and must leave y alone.
    Box->SetLocalPosition({10, 7, 0});
    Step(40);
    // One second in, the move is half done. The default ease gives 0.75 there, so x is 10 + 0.75 *
    // 10.
    EXPECT_NEAR(X(), 17.5f, Close);
    Step(30);
    EXPECT_EQ(Box->LocalPosition(), Vec3(20, 7, 0));
    EXPECT_EQ(Notes, "start done kill ");
}

TEST_F(TweenTest, DiesSilentlyWithItsNodeOrAnyOwner) {
    Scope level;
    const Tween owned = MoveTo(60, 1).Owner(level).OnKill(Note("kill"));
    Node& doomed = Node::Root().AddChild("Doomed");
    tween::Scale(doomed, 2, 1).OnComplete(Note("done")).OnKill(Note("kill"));
    // A sequence takes its parts down with it, so neither the part's kill callback nor the later
    // callback may be heard.
    tween::Sequence(level).Append(tween::Scale(Box, 2, 1).OnKill(Note("part"))).AppendCallback(Note("late"));
    Step(10);
    level.Reset();
    doomed.Destroy();
    Step(90);
    EXPECT_FALSE(owned.IsActive());
    // Ten frames of the linear move had passed when its owner was reset, and the box stays where
    // it was then.
    EXPECT_NEAR(X(), 10, Close);
    EXPECT_EQ(Notes, "");
}

TEST_F(TweenTest, KillsByHandleTargetAndId) {
    // Kill(true) first jumps to the end value and fires OnComplete, then OnKill. A plain kill, as
    // used below, leaves the value alone and fires only OnKill.
    MoveTo(5, 1).OnComplete(Note("done")).OnKill(Note("kill")).Kill(true);
    EXPECT_EQ(X(), 5);
    MoveTo(9, 1).OnComplete(Note("never")).OnKill(Note("target"));
    tween::DelayedCall(Owner, 0.1f, Note("never")).Id("hint");
    EXPECT_TRUE(tween::IsTweening(*Box));
    tween::Kill(*Box);
    tween::Kill("hint");
    // An empty handle refers to no tween, and killing it must do nothing.
    Tween().Kill(true);
    Step(90);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Notes, "done kill target ");
}

TEST_F(TweenTest, DelayedCallsAreNeverInlineAndIgnoreTheTimeScale) {
    Time::SetScale(0);
    // The inner call is made while the outer one runs. Even with no delay it has to wait for a
    // later frame, so nothing is heard after the first step.
    tween::DelayedCall(Owner, 0, [this] { tween::DelayedCall(Owner, 0, Note("second")); });
    tween::DelayedCall(Owner, 0.05f, Note("real"));
    // This one follows the scaled clock, which stands still at scale 0, so it never comes due.
    tween::DelayedCall(Owner, 0.05f, Note("scaled")).Unscaled(false);
    Step();
    EXPECT_EQ(Notes, "");
    Step(9);
    EXPECT_EQ(Notes, "second real ");
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        // From(0) makes the cases independent, as each leaves the box somewhere else.
        MoveTo(10, 1).From(0).Loops(2, type);
        Step(75);
        // 75 frames are 1.25 seconds, a quarter into the second loop: 2.5 from the start again, 10
        // - 2.5 on the way back, or 10 + 2.5 going on.
        EXPECT_NEAR(X(), inSecondLoop, Close);
        Step(45);
        EXPECT_EQ(X(), atEnd);
    }
    // Endless loops of no length could keep a frame busy for good, so it matters that Step returns
    // at all. Complete has no end to jump to and must leave the tween playing.
    const Tween endless = MoveTo(1, 0).Loops(tween::Forever);
    endless.Complete();
    Step(5);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, PausesAndRestartsFromItsFirstStartValue) {
    // KeepAlive lets the tween outlast its completion. Without it there would be nothing left to
    // restart.
    const Tween move = MoveTo(60, 1).KeepAlive().OnComplete(Note("done"));
    Step(10);
    move.Pause();
    Step(10);
    EXPECT_NEAR(X(), 10, Close);
    move.Play();
    Step(60);
    move.Restart();
    // Restart puts the start value back at once, before any frame is stepped.
    EXPECT_EQ(X(), 0);
    Step(70);
    EXPECT_EQ(Notes, "done done ");
}

TEST_F(TweenTest, ACallbackMayReplaceItsOwnHandleOrThrow) {
    Tween current;
    current = MoveTo(5, 1).OnUpdate([&] {
        // The tween is killed and its handle reassigned while its own callback is still running,
        // so the callback must stay valid until it returns.
        current.Kill();
        current = tween::DelayedCall(Owner, 0, [] { throw ArgumentError("callback"); }).OnKill(Note("kill"));
    });
    tween::Float(Owner, 0, 1, 1, [](float) { throw ArgumentError("setter"); });
    Step(5);
    // OnKill is still heard although the delayed call threw.
    EXPECT_EQ(Notes, "kill ");
    // One exception comes from the delayed call and one from the setter. Five frames were stepped,
    // so the setter's tween must have ended at its first throw.
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(TweenTest, ASequencePlacesItsPartsAndChainsStartValuesWithinOneFrame) {
    const auto sequence = tween::Sequence(Owner)
                              .AppendCallback(Note("first"))
                              .Append(MoveTo(10, 0.001f))
                              .Append(MoveTo(70, 1).OnComplete(Note("moved")))
                              .Join(tween::Scale(Box, 3, 0.5f).Delay(1))
                              .InsertCallback(0.25f, Note("inserted"))
                              .AppendInterval(0.5f)
                              .Append(tween::Sequence(Owner).OnComplete(Note("empty")))
                              .OnComplete(Note("done"));
    // The first move ends at 0.001 and the second at 1.001. The joined scale starts with the
    // second and ends at 0.001 + 1 + 0.5 = 1.501, and the interval follows that later end: 2.001.
    EXPECT_NEAR(sequence.Duration(), 2.001f, 1e-5f);
    Step(30);
    // At half a second the second move has run for 0.499, from the 10 that the first reached
    // within the same frame: 10 + 0.499 * 60 = 39.94.
    EXPECT_NEAR(X(), 39.94f, Close);
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    // 121 frames in total, since 120 make 2 seconds and fall just short of 2.001.
    Step(91);
    EXPECT_EQ(Box->LocalScale(), Vec3(3));
    EXPECT_EQ(Notes, "first inserted moved empty done ");
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksAndAYoyoRetracesItsParts) {
    const auto build = [&] {
        return tween::Sequence(Owner).AppendCallback(Note("a")).Append(MoveTo(10, 0.5f)).Append(MoveTo(40, 0.5f));
    };
    build().AppendCallback(Note("b")).Loops(2, LoopType::Yoyo);
    Step(105);
    // 1.75 seconds is three quarters of the way back, which matches 0.25 on the way out: halfway
    // through the first move.
    EXPECT_NEAR(X(), 5, Close);
    Step(15);
    EXPECT_EQ(X(), 0);
    build().AppendCallback(Note("b")).Loops(2);
    Step(75);
    // The second loop starts from 0 again, not from the 40 where the first ended.
    EXPECT_NEAR(X(), 5, Close);
    Step(45);
    // The yoyo adds one "a b" and the plain loops two, so callbacks are not repeated on a yoyo's
    // way back.
    EXPECT_EQ(Notes, "a b a b a b ");
}

TEST_F(TweenTest, ASequenceStopsWhereItIsKilledAndCompletesWithoutItsInnerCallbacks) {
    tween::Sequence killed(Owner);
    // The move has no length and would land in the same frame as the callback, so x stays 0 only
    // if the sequence stops right at the kill.
    killed.AppendCallback([&] { killed.Kill(); }).Append(MoveTo(5, 0)).OnComplete(Note("never"));
    Step();
    EXPECT_EQ(X(), 0);
    tween::Sequence(Owner).AppendCallback(Note("inner")).Append(MoveTo(5, 1)).OnComplete(Note("done")).Kill(true);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Notes, "done ");
}

TEST_F(TweenTest, ARoutineWaitsForTheEndOrTheKill) {
    // Both arguments are taken by value, so they live in the coroutine's frame while it is
    // suspended. The lambda captures nothing, because captures would stay behind in the closure.
    const auto await = [](Tween tween, Action then) -> Routine {
        co_await tween.Finished();
        then();
    };
    const Tween endless = tween::Scale(Box, 2, 1).Loops(tween::Forever);
    StartRoutine(Owner, await(endless, Note("killed")));
    StartRoutine(Owner, await(MoveTo(1, 0.5f), Note("done")));
    Step(30);
    EXPECT_EQ(Notes, "done ");
    endless.Kill();
    Step();
    EXPECT_EQ(Notes, "done killed ");
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    // From 0 to 330 the short way is 30 degrees backwards, so halfway is -15, read as 345.
    // Beyond360 goes the long way, through 165.
    const std::pair<tween::Turn, float> cases[] = {{tween::Turn::Shortest, 345}, {tween::Turn::Beyond360, 165}};
    for (const auto& [turn, halfway] : cases) {
        const Tween spin = tween::LocalRotate(Box, {0, 0, 330}, 1, turn).From(0).Ease(Ease::Linear);
        Step(30);
        EXPECT_NEAR(Box->LocalEuler().z, halfway, 0.01f);
        // The spin is only half done and would otherwise go on turning the box during the next
        // case.
        spin.Kill();
    }
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndJumpsArc) {
    tween::Path(Box, {{1, 0, 0}, {1, 3, 0}}, 1).Ease(Ease::Linear);
    Step(30);
    // The path is 1 + 3 = 4 long, so half the time covers 2 units: the first leg and 1 unit of the
    // second. Equal time per leg would put the box at the first corner instead.
    EXPECT_LT(glm::distance(Box->Position(), Vec3(1, 1, 0)), Close);
    Step(30);
    tween::Path(Box, {{2, 4, 0}, {3, 3, 0}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
    Step(15);
    EXPECT_GT(Box->Position().y - 3, Box->Position().x - 1 + 0.05f) << "bulges out of the straight line";
    Step(45);
    tween::Jump(Box, {5, 3, 0}, 2, 1, 1);
    Step(30);
    // Halfway through a single jump from (3, 3) to (5, 3), the box is at the full height of 2
    // above the middle.
    EXPECT_LT(glm::distance(Box->Position(), Vec3(4, 5, 0)), Close);
    Step(30);
    EXPECT_EQ(Box->Position(), Vec3(5, 3, 0));
}

TEST_F(TweenTest, PunchesAndShakesSwingBothWaysWithinTheirStrengthAndEndAtTheStart) {
    tween::PunchScale(Box, 0.5f, 1, 5, 0.5f);
    tween::ShakePosition(Box, 1, Vec3(0, 0, 4));
    // x tracks the scale and y the z position. Both start from the resting values.
    Vec2 low(1, 0);
    Vec2 high(1, 0);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The shake has strength along z only, so x must not move at all.
        ASSERT_EQ(X(), 0);
        low = glm::min(low, {Box->LocalScale().x, Box->LocalPosition().z});
        high = glm::max(high, {Box->LocalScale().x, Box->LocalPosition().z});
    }
    EXPECT_NEAR(high.x, 1.5f, 0.01f);
    EXPECT_NEAR(low.x, 0.8f, 0.01f);
    // The shake has to pass half its strength on both sides without exceeding the full 4.
    EXPECT_TRUE(low.y < -2 && low.y >= -4 && high.y > 2 && high.y <= 4);
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    EXPECT_EQ(Box->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, NothingFiresOrSurvivesWhenTheApplicationIsKilled) {
    auto witness = std::make_shared<int>();
    const std::weak_ptr<int> watched = witness;
    {
        const Tween cyclic = MoveTo(1, 1).OnKill(Note("kill"));
        // The callback holds a handle to its own tween, which would keep both alive for good if
        // handles were owning. The witness is moved in, so it expires only when the callback is
        // destroyed.
        cyclic.OnComplete([cyclic, witness = std::move(witness)] {});
    }
    Relaunch();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Notes, "");
}

} // namespace
} // namespace engine
