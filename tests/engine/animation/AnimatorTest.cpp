/*
 * Plays clips on an icon through an Animator and checks its position, scale, current state and
 * fired events frame by frame. States are entered by Play, by a trigger of the same name or by an
 * added transition, and Step then advances the clock. The expected numbers count 60 frames to a
 * second, with the first frame after entering a state showing time 0. That is why many steps come
 * as a multiple of ten plus one.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float Close = 1e-2f;

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Icon.SetLocalPosition({100, 0, 0});
        Lock.AddState("Idle")
            .AddState("Slide", Clip().MoveX(Icon, {{0, 0}, {1, 60, Ease::Linear}}))
            .AddState("Pop", Clip().Scale(Icon, {{0, 2}, {0.5f, 3}}).Event(0, Note("in")).Event(0.5f, Note("out")),
                      {.Then = "Idle"});
    }

    float X() const { return Icon.LocalPosition().x; }
    Action Note(std::string word) {
        return [this, word] { Notes += word + " "; };
    }

    // The order of these members is needed: Icon and Lock are both made from Holder, and the
    // constructor uses all three.
    Node& Holder = Node::Root().AddChild("Holder");
    Node& Icon = Holder.AddChild("Icon");
    Animator& Lock = Holder.Add<Animator>();
    std::string Notes;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhichHoldsItsLastFrameAndThenLeavesTheNodeAlone) {
    Lock.SetTrigger("Slide");
    Step(31);
    EXPECT_NEAR(X(), 130, Close);
    EXPECT_NEAR(Lock.NormalizedTime(), 0.5f, Close);
    // Thirty frames have played half of the clip. At double speed the other half takes 15 frames.
    Lock.SetSpeed(2);
    Step(15);
    EXPECT_EQ(X(), 160);
    EXPECT_GE(Lock.NormalizedTime(), 1);
    Icon.SetLocalPosition({5, 0, 0});
    Step(5);
    EXPECT_EQ(X(), 5);
}

TEST_F(AnimatorTest, WhatTheNextStateDoesNotMentionGoesBackToRest) {
    // Play applies the pose at once, so X is 130 before any step.
    Lock.Play("Slide", 0.5f);
    EXPECT_NEAR(X(), 130, Close);
    Lock.SetTrigger("Pop");
    Step();
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Icon.LocalScale(), Vec3(2));
    Step(30);
    EXPECT_EQ(Lock.CurrentState(), "Idle");
    EXPECT_EQ(Icon.LocalScale(), Vec3(1));
    EXPECT_EQ(Notes, "in out ");
}

TEST_F(AnimatorTest, AnOffsetFollowsANodeThatIsPlacedMeanwhile) {
    Lock.Play("Slide");
    Step(11);
    // The clip had added 10 by now. Placing the node gives it a new base of 500, and ten more
    // frames bring the offset to 20, hence 520.
    Icon.SetLocalPosition({500, 0, 0});
    Step(10);
    EXPECT_NEAR(X(), 520, Close);
    Lock.Rebind();
    EXPECT_EQ(X(), 500);
}

TEST_F(AnimatorTest, ABoolKeepsALoopGoingAndItsEventsFireOnceALoop) {
    Lock.AddState("Beat", Clip().Event(0, Note("tick")).Event(0.25f, Note("tock")).Lasting(0.5f).Loop())
        .AddTransition({.To = "Beat", .If = "isLooping"})
        .AddTransition({.From = "Beat", .To = "Idle", .Unless = "isLooping", .AtEnd = true});
    Lock.SetBool("isLooping", true);
    // The last of these frames is at 49/60 = 0.82 s, past events at 0, 0.25, 0.5 and 0.75 but
    // short of the third loop at 1 s.
    Step(50);
    EXPECT_EQ(Notes, "tick tock tick tock ");
    Lock.SetBool("isLooping", false);
    Step(5);
    EXPECT_EQ(Lock.CurrentState(), "Beat");
    Step(10);
    EXPECT_EQ(Lock.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatCanUseIt) {
    Lock.AddTransition({.From = "Slide", .To = "Pop", .Trigger = "Go"});
    Lock.SetTrigger("Go");
    Step(3);
    EXPECT_EQ(Lock.CurrentState(), "Idle");
    Lock.Play("Slide");
    // An update of no length still takes transitions, so the trigger left waiting since Idle is
    // used here.
    Lock.Update(0);
    EXPECT_EQ(Lock.CurrentState(), "Pop");

    Lock.SetTrigger("Slide");
    Lock.ResetTrigger("Slide");
    Lock.SetTrigger("Misspelt");
    Step();
    EXPECT_EQ(Lock.CurrentState(), "Pop");
    EXPECT_TRUE(Logged.Has("no trigger Misspelt"));
    EXPECT_THROW(Lock.Play("Misspelt"), ArgumentError);
}

TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingResetsIt) {
    Lock.Play("Slide");
    Step(11);
    Lock.SetEnabled(false);
    // These frames do not count: 10 units before and 10 after the pause give 120.
    Step(10);
    Lock.SetEnabled(true);
    Step(10);
    EXPECT_NEAR(X(), 120, Close);
    Holder.SetActive(false);
    EXPECT_EQ(X(), 100);
    Lock.SetTrigger("Pop");
    Holder.SetActive(true);
    Step();
    EXPECT_EQ(Lock.CurrentState(), "Pop");
}

TEST_F(AnimatorTest, BlendsFromThePoseBefore) {
    Lock.AddState("Rest", {}, {.Blend = 0.5f});
    Lock.Play("Slide", 1);
    Lock.SetTrigger("Rest");
    Step(11);
    // Ten frames are a third of the blend, yet half of the 60 units are gone, as sin(30°) = 0.5
    // gives. A linear blend would still be at 140.
    EXPECT_NEAR(X(), 130, Close);
    Step(25);
    EXPECT_EQ(X(), 100);
}

TEST_F(AnimatorTest, AClipMayHideItsOwnNodeAndOutliveWhatItMoves) {
    Lock.AddState("Leave", Clip()
                               .Scale(Icon, {{0, 1}, {1, 0}})
                               .Event(0.2f, [this] { Holder.SetActive(false); })
                               .Event(0.2f, Note("too late")));
    Lock.Play("Leave");
    // The clip still has keys for this node when it plays, and must pass over them. At 0.2 s the
    // first event deactivates the holder, which also keeps the second event of that moment from
    // firing.
    Icon.Destroy();
    Step(30);
    EXPECT_FALSE(Holder.IsActive());
    EXPECT_EQ(Notes, "");
}

} // namespace
} // namespace engine
