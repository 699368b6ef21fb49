/*
 * Feeds mouse, finger and wheel events to Input and checks the touches that come out on the
 * following frames. Events wait until Step takes them, and changes that cannot share a frame are
 * spread over several. The wheel is played as two fingers pinching around the pointer, so it has
 * to give way to a real press.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    /// One word a frame, with a letter for each touch: Began, Moved, Stationary, Ended, Canceled.
    std::string Phases(int frames) {
        std::string phases;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const Touch& touch : In.Touches()) {
                // The phase's number picks the letter, so the string must keep the order of the
                // enum.
                phases += "BMSEC"[static_cast<int>(touch.Phase)];
            }
            phases += In.TouchCount() == 0 ? "- " : " ";
        }
        return phases;
    }

    /// Plays a turn of the wheel to its end, and returns how far the fingers spread.
    float SpreadOfWheel(float steps) {
        In.Wheel(steps);
        float spread = 0;
        // The wheel's turn lasts several frames, and it is over when the two fingers are gone.
        for (Step(); In.TouchCount() == 2; Step()) {
            const Touch& first = In.GetTouch(0);
            const Touch& second = In.GetTouch(1);
            EXPECT_NEAR(glm::distance((first.Position + second.Position) / 2.0f, In.PointerPosition()), 0, 0.01f);
            // Position less Delta is where a finger was a frame ago. The difference is signed, so
            // turning the wheel back gives a negative sum.
            spread += glm::distance(first.Position, second.Position) -
                      glm::distance(first.Position - first.Delta, second.Position - second.Delta);
        }
        return spread;
    }

    Input& In = Input::Get();
};

TEST_F(InputTest, ADoubleClickWithinOneFrameIsSeenWhole) {
    for (int click = 0; click < 2; ++click) {
        In.MouseDown({10, 10});
        In.MouseUp({10, 10});
    }
    // All four events arrived before the first step, yet each gets its own frame, so neither click
    // is lost.
    EXPECT_EQ(Phases(5), "B E B E - ");
}

TEST_F(InputTest, FingersKeepTheirOrderAndAddUpTheirMoves) {
    In.PointerDown(7, {0, 0});
    In.PointerDown(3, {50, 50});
    Step();
    EXPECT_TRUE(In.PointerWentDown());

    In.PointerMove(3, {55, 50});
    In.PointerMove(3, {60, 45});
    EXPECT_EQ(Phases(1), "SM ");
    // Two moves within a frame become one, from (50, 50) to (60, 45).
    EXPECT_EQ(In.GetTouch(1).Delta, Vec2(10, -5));
    EXPECT_FALSE(In.PointerWentDown());

    In.PointerUp(7, {0, 0});
    EXPECT_EQ(Phases(2), "ES S ");
    EXPECT_TRUE(In.PointerIsHeld());
    // With the first finger lifted, the pointer is the one that remains.
    EXPECT_EQ(In.PointerPosition(), Vec2(60, 45));

    In.CancelTouches();
    EXPECT_EQ(Phases(1), "C ");
    EXPECT_TRUE(In.PointerWentUp());
}

TEST_F(InputTest, ALostReleaseCancelsTheOldTouch) {
    In.MouseDown({0, 0});
    In.MouseDown({5, 5});
    // The second press must cancel the old touch before it can begin, which takes a frame of its
    // own.
    EXPECT_EQ(Phases(4), "B C B S ");
}

TEST_F(InputTest, TheWheelPinchesAroundTheHoveringMouse) {
    In.MouseMove({200, 300});
    EXPECT_EQ(Phases(1), "- ");
    EXPECT_NEAR(SpreadOfWheel(2), 2 * WheelPinch::PixelsPerStep, 0.1f);
    EXPECT_NEAR(SpreadOfWheel(-30), -30 * WheelPinch::PixelsPerStep, 0.1f);
    EXPECT_EQ(In.PointerPosition(), Vec2(200, 300));
}

TEST_F(InputTest, AClickEndsThePinchFirstAndTheWheelWaitsForAHeldButton) {
    In.Wheel(5);
    EXPECT_EQ(Phases(2), "BB MM ");
    In.MouseDown({1, 1});
    // Both pinching fingers end in the first frame, and the click begins in the next.
    EXPECT_EQ(Phases(2), "EE B ");
    In.Wheel(5);
    // Only the held button is seen: the wheel adds no fingers while it is down.
    EXPECT_EQ(Phases(2), "S S ");
}

} // namespace
} // namespace engine
