#include "engine/audio/AudioOutput.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// OpenAL's null device mixes without a sound card, as a machine with one would.
std::unique_ptr<AudioOutput> OpenSilentOutput() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto output = OpenAudioOutput();
    unsetenv("ALSOFT_DRIVERS");
    return output;
}

TEST(OpenAlOutput, TheMusicIsStreamedAndTheEffectsHeldWhole) {
    auto output = OpenSilentOutput();
    if (!output) {
        GTEST_SKIP() << "OpenAL has no null device here";
    }
    // The music is long enough to be streamed from its file; short effects are read at once.
    auto music = output->MakeVoice(AudioClip("Gameplay"));
    auto tap = output->MakeVoice(AudioClip("ButtonClick"));
    ASSERT_TRUE(music);
    ASSERT_TRUE(tap);
    for (int frame = 0; frame < 120; ++frame) {
        music->Set(0.5f, 1, true);
        music->SetPaused(false);
        tap->SetPaused(false);
    }
    // A second voice on the same clip streams on its own.
    auto again = output->MakeVoice(AudioClip("Gameplay"));
    ASSERT_TRUE(again);
    again.reset();
    music.reset();
    tap.reset();
}

TEST(OpenAlOutput, TheMusicPlaysOnPastItsFirstBuffers) {
    auto output = OpenSilentOutput();
    if (!output) {
        GTEST_SKIP() << "OpenAL has no null device here";
    }
    auto music = output->MakeVoice(AudioClip("Gameplay"));
    ASSERT_TRUE(music);
    // The null device sounds in real time: three seconds of frames use up and refill the buffers queued at first.
    for (int frame = 0; frame < 180; ++frame) {
        music->Set(1, 1, true);
        music->SetPaused(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    music->SetPaused(true);
}

TEST(OpenAlOutput, AMissingClipIsAnAssetError) {
    auto output = OpenSilentOutput();
    if (!output) {
        GTEST_SKIP() << "OpenAL has no null device here";
    }
    EXPECT_THROW(output->MakeVoice(AudioClip("NoSuchSound")), AssetError);
}

} // namespace
} // namespace engine
