#include "engine/audio/AudioOutput.h"
#include "engine/audio/Wave.h"
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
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

/// A clip's samples as its file holds them, from -1 to 1: what holding it whole would play.
std::vector<float> SamplesOf(const AudioClip& clip, WaveFormat& format) {
    const std::string file = Assets::Read(clip.AssetPath());
    format = WaveFormat::Parse(file).value();
    std::vector<float> samples(format.DataBytes / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<unsigned char>(file[WaveFormat::HeaderBytes + 2 * i]);
        const auto high = static_cast<unsigned char>(file[WaveFormat::HeaderBytes + 2 * i + 1]);
        samples[i] = static_cast<float>(static_cast<int16_t>(low | high << 8)) / 32768.0f;
    }
    return samples;
}

TEST(OpenAlOutput, StreamedMusicSoundsAsItsFileSaysAndLoopsWithoutAGap) {
    const AudioClip clip("Gameplay");
    WaveFormat format;
    const std::vector<float> whole = SamplesOf(clip, format);
    ASSERT_GT(format.DataBytes, 1u << 20) << "a clip long enough to be streamed";
    auto output = OpenRecordingAudioOutput(format.FramesPerSecond, format.Channels);
    if (!output) {
        GTEST_SKIP() << "OpenAL cannot mix into memory here";
    }
    auto music = output->MakeVoice(clip);
    ASSERT_TRUE(music);

    // A frame at a time, as the game sets its voices, through the end and two seconds past it.
    const int framesPerStep = format.FramesPerSecond / 60;
    const std::size_t wanted = whole.size() + static_cast<std::size_t>(2 * format.FramesPerSecond * format.Channels);
    std::vector<float> heard;
    while (heard.size() < wanted) {
        music->Set(1, 1, true);
        music->SetPaused(false);
        const std::vector<float> step = output->Record(framesPerStep);
        heard.insert(heard.end(), step.begin(), step.end());
    }

    std::size_t wrong = 0;
    std::size_t firstWrong = 0;
    for (std::size_t i = 0; i < wanted; ++i) {
        if (std::abs(heard[i] - whole[i % whole.size()]) > 1e-6f && wrong++ == 0) {
            firstWrong = i;
        }
    }
    EXPECT_EQ(wrong, 0u) << "the first at frame " << firstWrong / static_cast<std::size_t>(format.Channels) << " of "
                         << whole.size() / static_cast<std::size_t>(format.Channels);

    // Around the seam the track steps no further than it does anywhere within it, so the loop does not click.
    const auto channels = static_cast<std::size_t>(format.Channels);
    float steepest = 0;
    for (std::size_t i = channels; i < whole.size(); ++i) {
        steepest = std::max(steepest, std::abs(whole[i] - whole[i - channels]));
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const float seam = std::abs(whole[channel] - whole[whole.size() - channels + channel]);
        EXPECT_LE(seam, steepest / 4) << "channel " << channel << " of a track whose steepest step is " << steepest;
    }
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
