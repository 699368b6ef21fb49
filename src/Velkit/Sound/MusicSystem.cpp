/*
 * Plays background and ambient music through two channels, each with a current and a spare deck. A
 * new track stops the current deck, swaps the two and starts on the other, so the old one can fade
 * out while the new one fades in. Whether music is on is read from the mixer's music volume, so
 * ToggleMusic changes that volume first and then starts or stops the background. Initialize must
 * run before any playback, as it creates the sources.
 */
#include "Velkit/Sound/MusicSystem.h"

#include "Velkit/Extensions/TweenExt.h"

namespace velkit {

void MusicSystem::Initialize() {
    _mixerSystem.Initialize();
    // Cleared so that the play call below is not taken for a repeat of the running type and
    // skipped.
    _currentMusicType = MusicType::None;
    _playlist.Stop();

    // After a reload the old sources would play on, over the new ones and out of the switch's reach.
    if (_musicContainer) {
        _musicContainer->Destroy();
    }
    _musicContainer = Node::Root().AddChild("Music");
    const auto makeDeck = [this](std::string name) {
        auto& source = _musicContainer->AddChild(std::move(name)).Add<AudioSource>();
        source.Group = AudioGroup::Music;
        return Deck{source};
    };
    _ambient = {makeDeck("AmbientAudio_0"), makeDeck("AmbientAudio_1")};
    _background = {makeDeck("BgAudio_0"), makeDeck("BgAudio_1")};

    if (IsMusicEnabled()) {
        PlayBackgroundMusicEffect(MusicType::Gameplay, false, false, 0);
    }
}

void MusicSystem::ToggleMusic() {
    _mixerSystem.SetMusicVolume(IsMusicEnabled() ? 0.0f : _config.MaxVolume);
    // Asked again after the change: switching off has just set the volume to 0, which leads to the
    // stop branch.
    if (IsMusicEnabled()) {
        PlayBackgroundMusicEffect(MusicType::Gameplay, false, false, 0);
    } else {
        StopBackgroundMusicEffect(false, false, 0);
    }
}

void MusicSystem::PlayBackgroundMusicEffect(MusicType type, bool isResumed, bool fade, float fadeDuration) {
    // Resuming skips the same-type check and the swap, so it uses the deck that was paused.
    if (!isResumed) {
        if (type == _currentMusicType) {
            return;
        }
        StopBackgroundMusicEffect(false, fade, fadeDuration);
        // The fade-out moves to Spare together with its source, so starting the new track does not
        // kill it.
        std::swap(_background.Current, _background.Spare);
    }
    _currentMusicType = type;
    PlayMusicEffect(_background.Current, type, 0, fade, fadeDuration);
}

void MusicSystem::StopBackgroundMusicEffect(bool pause, bool fade, float fadeDuration) {
    _playlist.Stop();
    _currentMusicType = MusicType::None;
    StopMusicEffect(_background.Current, fade, fadeDuration, pause);
}

void MusicSystem::PlayAmbientEffect(MusicType type, int index, bool fade, float fadeDuration) {
    StopAmbientMusicEffect(fade, fadeDuration);
    std::swap(_ambient.Current, _ambient.Spare);
    PlayMusicEffect(_ambient.Current, type, index, fade, fadeDuration);
}

void MusicSystem::StopAmbientMusicEffect(bool fade, float fadeDuration) {
    StopMusicEffect(_ambient.Current, fade, fadeDuration, false);
}

void MusicSystem::PlayMusicEffect(Deck& deck, MusicType type, int clipIndex, bool fade, float fadeDuration) {
    // A fade left from the deck's last use would go on writing the volume, and a fade-out would
    // stop the new track on completing.
    deck.Fade.Kill();
    const BackgroundMusic& row = FindRow(_config.BackgroundMusic, type);
    AudioSource& source = *deck.Source;
    const float volume = row.Volume * _config.VolumeMultiplier;
    source.Volume = fade ? 0 : volume;
    source.IsLooping = !_config.LoopClips;

    if (_config.LoopClips) {
        _playlist.Stop();
        _playlist = source.StartRoutine(RunPlaylist(source, row));
    } else {
        source.Clip = ClipAt(row.Clip, clipIndex);
        source.Pitch = row.Pitch.GetRandomValue();
        source.Play();
    }
    if (fade) {
        deck.Fade =
            TweenExt::DOFloat(source, 0, volume, fadeDuration, [&source](float value) { source.Volume = value; });
    }
}

void MusicSystem::StopMusicEffect(Deck& deck, bool fade, float fadeDuration, bool pause) {
    deck.Fade.Kill();
    if (!deck.Source || !deck.Source->Clip) {
        return;
    }
    AudioSource& source = *deck.Source;
    const auto stop = [&source, pause] {
        if (pause) {
            source.Pause();
        } else {
            source.Stop();
            // An empty clip marks the deck as idle for the check above; a paused deck keeps its
            // clip.
            source.Clip = {};
        }
    };
    if (fade) {
        deck.Fade = TweenExt::DOFloat(source, source.Volume, 0, fadeDuration, [&source](float value) {
                        source.Volume = value;
                    }).OnComplete(stop);
    } else {
        stop();
    }
}

Routine MusicSystem::RunPlaylist(Ref<AudioSource> source, BackgroundMusic row) {
    const int count = static_cast<int>(row.Clip.size());
    if (_clipIndexForLoop == -1) {
        _clipIndexForLoop = Rng().Range(0, count);
    }
    while (count > 0 && IsMusicEnabled()) {
        source->Clip = ClipAt(row.Clip, _clipIndexForLoop);
        source->Pitch = row.Pitch.GetRandomValue();
        source->Play();
        // A higher pitch plays faster: a 60-second clip at pitch 1.2 is over after 50 seconds.
        co_await RealSeconds(source->Clip.Seconds() / source->Pitch);
        source->Stop();
        // With 3 clips, index 2 is followed by 0. The step comes after the full wait, so a
        // playlist stopped midway begins again with the same clip.
        _clipIndexForLoop = (_clipIndexForLoop + 1) % count;
    }
}

} // namespace velkit
