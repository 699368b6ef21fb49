/*
 * Feeds SDL mouse and finger events through FeedInput and reads them back as touches in screen
 * pixels.
 */
#include "engine/window/InputEvents.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <SDL_events.h>

using namespace engine;

namespace {

using InputEventsTest = EngineTest;

TEST_F(InputEventsTest, TheMouseAndFingersArriveInPixelsFromTheBottomLeftOfADenseDisplay) {
    Engine::Current().SetScreenSize({400, 800});
    const Vec2 windowSize(200, 400);
    FeedInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}}, windowSize);
    FeedInput({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 100}}, windowSize);
    FeedInput({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.75f}}, windowSize);
    Step();

    // The right button makes no touch. The click maps to the middle of its window point: 50.5 * 2
    // = 101 and 800 - 100.5 * 2 = 599. Finger positions are fractions from the top, so 0.75
    // becomes 0.25 * 800 = 200.
    const Input& input = Input::Get();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_LT(glm::distance(input.GetTouch(0).Position, {101, 599}), 0.01f);
    EXPECT_EQ(input.GetTouch(1).FingerId, 7);
    EXPECT_EQ(input.GetTouch(1).Position, Vec2(200, 200));
}

} // namespace
