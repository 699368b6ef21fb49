/*
 * Declares playback of sound effects, which callers request by SoundType. The rows in SfxConfig
 * supply clips, volume and pitch range, and a Play holds the one clip, volume and pitch of a
 * single start. The object keeps a list of sources, a reference to a looped one, and two maps that
 * tie sources to sound types. No on/off flag is stored: the mixer's effects volume is that state.
 */
#pragma once

#include "Velkit/Sound/AudioMixerSystem.h"
#include "Velkit/Sound/SoundTables.h"
#include "engine/audio/AudioSource.h"

namespace velkit {

/// assets/config/SfxSystem.json.
struct SfxConfig {
    float VolumeMultiplier = 1;
    std::vector<SoundEffect> SoundEffects;
    std::vector<MultiSoundEffect> MultiSoundEffects;
    RECORD_FIELDS(VolumeMultiplier, SoundEffects, MultiSoundEffects);
};

/// Plays effects on recycled sources. A source is taken back after `RecycleSeconds`, so effects are shorter than that.
class SfxSystem final : public Object {
public:
    static constexpr float RecycleSeconds = 5;

    explicit SfxSystem(AudioMixerSystem& mixerSystem) : _mixerSystem(mixerSystem) {}

    void Initialize();
    bool IsSoundEnabled() const { return _mixerSystem.SFXVolume() > 0; }
    // Only 0 and 1 are set here: from a volume of 0.4 the first call gives 0 and the next gives 1,
    // not 0.4.
    void ToggleSFX() { _mixerSystem.SetSFXVolume(IsSoundEnabled() ? 0.0f : 1.0f); }

    void PlaySoundEffect(SoundType sound, bool isUniqueSound, bool stopManually);
    void PlayMultiSoundEffect(SoundType sound, bool isUniqueSound, bool stopManually);
    void PlayMultiSoundEffect(SoundType sound, int combo, bool increasePitch, bool isUniqueSound, bool stopManually);
    void StopSoundEffect(SoundType sound);
    void PlayLoopedSoundEffect(SoundType sound);
    void StopLoopedSoundEffect();
    /// A source that is this type's alone.
    AudioSource& GetOrCreateAudioSource(SoundType sound);

private:
    struct Play {
        SoundType Type;
        AudioClip Clip;
        float Volume;
        float Pitch;
    };

    void PlayEffect(const Play& play, bool isUniqueSound, bool stopManually);
    /// Null, after logging, when there is no clip.
    AudioSource* StartSource(const Play& play, bool isLooping);
    AudioSource& MakeSource(std::string name);
    void Recycle(AudioSource& source);
    Routine RecycleLater(Ref<AudioSource> source, SoundType sound);

    // Held by reference, so the mixer must outlive this object.
    AudioMixerSystem& _mixerSystem;
    // Loaded during construction, so it is in place before Initialize can run.
    SfxConfig _config = LoadConfig<SfxConfig>("SfxSystem");
    Ref<Node> _sfxContainer;
    Ref<AudioSource> _loopedAudioSource;
    std::vector<Ref<AudioSource>> _audioSourcesSfx;
    OrderedMap<SoundType, Ref<AudioSource>> _soundTypeAudioSources;
    OrderedMap<SoundType, Ref<AudioSource>> _soundToStopManuallyAudioSources;
    std::set<SoundType> _uniqueActiveSoundsType;
};

} // namespace velkit
