/*
 * Runs FramePacer through ten simulated seconds, in which a frame costs 1 ms and a picture
 * DrawSeconds more.
 */
#include "engine/window/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(FramePacerTest, SlowDrawingDropsPicturesButNeitherFramesNorTime) {
    struct Case {
        double DrawSeconds;
        int Frames;
        int Pictures;
    };
    // At 0.024, 392 frames with a picture take 25 ms and the other 208 take 1 ms, about 10 s
    // together. At 0.5 a single picture outlasts many frames, so frames drop to 10 / 0.501, about
    // 20.
    for (const Case test : {Case{0.004, 600, 600}, {0.024, 600, 392}, {0.05, 600, 188}, {0.5, 20, 20}}) {
        FramePacer pacer;
        int frames = 0;
        int pictures = 0;
        double gameTime = 0;
        for (double now = 0; now < 10; now = std::max(now, pacer.Due())) {
            gameTime += pacer.BeginFrame(now, 60);
            now += 0.001;
            ++frames;
            if (pacer.ShouldDraw(now)) {
                now += test.DrawSeconds;
                ++pictures;
            }
        }
        EXPECT_NEAR(frames, test.Frames, 4) << test.DrawSeconds;
        EXPECT_NEAR(pictures, test.Pictures, 4) << test.DrawSeconds;
        EXPECT_NEAR(gameTime, 10, 0.05 + test.DrawSeconds);
    }
}

} // namespace
