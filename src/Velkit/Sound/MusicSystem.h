#pragma once

#include "Velkit/Sound/AudioMixerSystem.h"
#include "Velkit/Sound/SoundTables.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace velkit {

/// assets/config/MusicSystem.json.
struct MusicConfig {
    float VolumeMultiplier = 1;
    /// The volume that switching the music on gives.
    float MaxVolume = 1;
    /// Plays a type's clips one after another, rather than looping one.
    bool LoopClips = false;
    std::vector<velkit::BackgroundMusic> BackgroundMusic;
    RECORD_FIELDS(VolumeMultiplier, MaxVolume, LoopClips, BackgroundMusic);
};

/// Background and ambient music. Each has two sources that alternate, so that one can fade into the other.
class MusicSystem final : public Object {
public:
    explicit MusicSystem(AudioMixerSystem& mixerSystem) : _mixerSystem(mixerSystem) {}

    void Initialize();
    bool IsMusicEnabled() const { return _mixerSystem.MusicVolume() > 0; }
    void ToggleMusic();

    void PlayBackgroundMusicEffect(MusicType type, bool isResumed, bool fade, float fadeDuration);
    void StopBackgroundMusicEffect(bool pause, bool fade, float fadeDuration);
    void PlayAmbientEffect(MusicType type, int index, bool fade, float fadeDuration);
    void StopAmbientMusicEffect(bool fade, float fadeDuration);

private:
    /// A source, and the fade that is running on it.
    struct Deck {
        Ref<AudioSource> Source;
        Tween Fade;
    };

    struct Channel {
        Deck Current;
        Deck Spare;
    };

    void PlayMusicEffect(Deck& deck, MusicType type, int clipIndex, bool fade, float fadeDuration);
    void StopMusicEffect(Deck& deck, bool fade, float fadeDuration, bool pause);
    Routine RunPlaylist(Ref<AudioSource> source, BackgroundMusic row);

    AudioMixerSystem& _mixerSystem;
    MusicConfig _config = LoadConfig<MusicConfig>("MusicSystem");
    Ref<Node> _musicContainer;
    Channel _background;
    Channel _ambient;
    MusicType _currentMusicType = MusicType::None;
    /// The playlist's position, which survives stopping it; -1 before its first play.
    int _clipIndexForLoop = -1;
    RoutineHandle _playlist;
};

} // namespace velkit
