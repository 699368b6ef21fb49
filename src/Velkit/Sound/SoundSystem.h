#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Sound/SoundType.h"

namespace velkit {

class AudioMixerSystem;
class MusicSystem;
class SfxSystem;

/// Music and sound effects.
class SoundSystem : public Object {
public:
    SoundSystem();
    ~SoundSystem() override;

    void Initialize();

    bool IsSoundEnabled() const;
    bool IsMusicEnabled() const;
    void ToggleMusic();
    void ToggleSfx();

    /// A unique sound does not start while another of its type plays. One that is stopped manually keeps its source
    /// until StopSoundEffect.
    void PlaySoundEffect(SoundType sound, bool isUniqueSound = false, bool stopManually = false);
    void StopSoundEffect(SoundType sound);
    /// Plays one of the effect's clips, chosen at random.
    void PlayMultiSoundEffect(SoundType sound, bool isUniqueSound = false, bool stopManually = false);
    /// Plays the effect's clip for a step of a combo.
    void PlayMultiSoundEffect(SoundType sound, int combo, bool increasePitch, bool isUniqueSound, bool stopManually);
    void PlayLoopedSoundEffect(SoundType sound);
    void StopLoopedSoundEffect();

    void PlayBGEffect(MusicType type, bool isResumed, bool fade, float fadeDuration);
    void StopBGEffect(bool pause, bool fade, float fadeDuration);
    void PlayAmbientEffect(MusicType type, int index, bool fade, float fadeDuration);
    void StopAmbientMusicEffect(bool fade, float fadeDuration);

private:
    std::unique_ptr<AudioMixerSystem> _mixerSystem;
    std::unique_ptr<MusicSystem> _musicSystem;
    std::unique_ptr<SfxSystem> _sfxSystem;
};

} // namespace velkit
