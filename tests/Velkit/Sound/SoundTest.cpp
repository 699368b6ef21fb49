/*
 * Checks the shipped audio files sample by sample, then the playback rules for effects, music and
 * haptics. The fixture initializes one SoundSystem per test, and the tests look at the outcome in
 * the scene: Playing lists the clips that sound under a named container, which shows reuse,
 * stopping, switches and fades alike. The last test listens to the device's vibration event
 * instead.
 */
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/Sound/MusicSystem.h"
#include "Velkit/Sound/SfxSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/audio/Wave.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"

#include <cstring>

namespace velkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Parses the header for the size of the sample data and copies what follows it. A sample takes two
// bytes, hence the halving here and the doubling in the copy. Channels stay interleaved in the
// result.
std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    const std::string file = Assets::Read(clip.AssetPath());
    std::vector<std::int16_t> samples(WaveFormat::Parse(file).value().DataBytes / 2);
    std::memcpy(samples.data(), file.data() + WaveFormat::HeaderBytes, samples.size() * 2);
    return samples;
}

class SoundTest : public EngineTest {
protected:
    SoundTest() { Sound.Initialize(); }

    // Lists one name for each playing source whose parent node bears the container's name, so a
    // clip that sounds three times appears three times.
    static std::vector<std::string> Playing(std::string_view container) {
        std::vector<std::string> names;
        for (const AudioSource* source : Node::Root().FindAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->GetNode().Parent()->Name() == container) {
                names.push_back(source->Clip.Name());
            }
        }
        return names;
    }

    SoundSystem Sound;
};

TEST_F(SoundTest, EveryEffectIsShortAndNeitherClipsNorClicks) {
    const auto config = LoadConfig<SfxConfig>("SfxSystem");
    for (const SoundType type : EnumValues<SoundType>()) {
        auto clips = FindRow(config.MultiSoundEffects, type).clip;
        // None has no single effect to look up, but its row of multiple effects is still checked.
        if (type != SoundType::None) {
            clips.push_back(FindRow(config.SoundEffects, type).clip);
        }
        for (const AudioClip& clip : clips) {
            SCOPED_TRACE(NameOf(type));
            const auto samples = SamplesOf(clip);
            const auto [low, high] = std::ranges::minmax(samples);
            // A source is reused after RecycleSeconds, so a clip has to be over before then.
            EXPECT_LT(clip.Seconds(), SfxSystem::RecycleSeconds);
            // The peak must be loud enough to hear and stay clear of the 16-bit limit of 32767.
            // Negating low happens in int, so even -32768 gives a correct peak of 32768.
            EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(8000), testing::Lt(31000)));
            // A clip that starts or ends far from zero makes the speaker jump, which is heard as a
            // click.
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 30);
        }
    }
}

TEST_F(SoundTest, TheMusicLoopsWithoutASeam) {
    const AudioClip music("Gameplay");
    const auto samples = SamplesOf(music);
    int steepestNearby = 0;
    // Steps by two to compare samples of the same channel. The largest jump between neighbours
    // near the end becomes the limit for the jump from the last frame back to the first, so the
    // loop point is no rougher than the music around it.
    for (std::size_t i = samples.size() - 2000; i < samples.size(); i += 2) {
        steepestNearby = std::max(steepestNearby, std::abs(samples[i] - samples[i - 2]));
    }
    EXPECT_GT(music.Seconds(), 60);
    EXPECT_LE(std::abs(samples[0] - samples[samples.size() - 2]), steepestNearby);
}

TEST_F(SoundTest, SourcesAreReusedAndAUniqueSoundWaitsForItsOwn) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            Sound.PlaySoundEffect(SoundType::Hint, true);
            // An index of 99 lies past the last variant and gives Move_6. Moves may overlap, so
            // three calls use three sources, while the unique Hint sounds only once however often
            // it is asked for.
            Sound.PlayMultiSoundEffect(SoundType::Move, 99, true, false, false);
        }
        EXPECT_THAT(Playing("Sfx"), testing::UnorderedElementsAre("Hint", "Move_6", "Move_6", "Move_6"));
        Wait(SfxSystem::RecycleSeconds + 0.1f);
    }
    // One source for Hint and three for Move. The second round must find them free again and add
    // none.
    EXPECT_EQ(Node::Root().Find("Sfx")->ChildCount(), 4);
}

TEST_F(SoundTest, OneStopSilencesAHeldSoundThatWasPlayedTwice) {
    Sound.PlaySoundEffect(SoundType::Eraser, false, true);
    // Playing a held sound again must not start a second source, since the single stop below would
    // leave that one sounding.
    Sound.PlaySoundEffect(SoundType::Eraser, false, true);
    EXPECT_THAT(Playing("Sfx"), ElementsAre("Eraser"));
    Sound.StopSoundEffect(SoundType::Eraser);
    EXPECT_THAT(Playing("Sfx"), IsEmpty());
}

TEST_F(SoundTest, TheSwitchesSilenceTheirGroupsAndAreRemembered) {
    // The fixture's constructor has already initialized the system; a second call must not start
    // the track twice.
    Sound.Initialize();
    // Past the end of the track, which plays on in a loop.
    Wait(AudioClip("Gameplay").Seconds() + 1);
    EXPECT_THAT(Playing("Music"), ElementsAre("Gameplay")) << "once, even after a reload";

    Sound.ToggleMusic();
    Sound.ToggleSfx();
    Sound.PlaySoundEffect(SoundType::Hint);
    EXPECT_THAT(Playing("Music"), IsEmpty());
    EXPECT_THAT(Playing("Sfx"), IsEmpty());
    EXPECT_EQ(AudioMixer::Get().Gain(AudioGroup::Effects), 0);

    // A second system starts from the stored switches, so it comes up with both off. Turning its
    // music on brings the track back with a gain of 0.5.
    SoundSystem later;
    later.Initialize();
    EXPECT_FALSE(later.IsMusicEnabled() || later.IsSoundEnabled());
    later.ToggleMusic();
    EXPECT_THAT(Playing("Music"), ElementsAre("Gameplay"));
    EXPECT_NEAR(AudioMixer::Get().Gain(AudioGroup::Music), 0.5f, 1e-4f);
}

TEST_F(SoundTest, AFadeOverlapsTheOldMusicWithTheNew) {
    constexpr float FadeSeconds = 1;
    Sound.StopBGEffect(false, true, FadeSeconds);
    Wait(0.2f);
    // The old music began its fade of one second 0.2 seconds ago. At 0.7 seconds both tracks
    // sound; at 1.7 the old one is gone and only the new one is left.
    Sound.PlayBGEffect(MusicType::Gameplay, false, true, FadeSeconds);
    // Within the old music's fade, and then past it.
    Wait(0.5f);
    EXPECT_EQ(Playing("Music").size(), 2u);
    Wait(FadeSeconds);
    EXPECT_EQ(Playing("Music").size(), 1u);
}

TEST_F(SoundTest, HapticsFollowTheirSwitch) {
    std::vector<int> amplitudes;
    Device::Get().Vibrated.Subscribe(Owner, [&](int, int amplitude) { amplitudes.push_back(amplitude); });
    HapticSystem haptics;
    haptics.Initialize();
    haptics.PlayImpact(HapticImpact::Heavy);
    haptics.ToggleHapticState();
    haptics.PlayImpact(HapticImpact::Light);
    // Only the Heavy impact arrives, at 255. The Light one comes after the switch was turned off
    // and must not reach the device.
    EXPECT_THAT(amplitudes, ElementsAre(255));
}

} // namespace
} // namespace velkit
