/*
 * Gives callers one entry point for audio and forwards each call to the music or the effects
 * system, with no checks of its own. Both systems are built on one mixer, which this object owns
 * along with them. Whether sound or music is on is asked of the system concerned at each call, so
 * there is no second copy of that state to keep in step.
 */
#include "Velkit/Sound/SoundSystem.h"

#include "Velkit/Sound/MusicSystem.h"
#include "Velkit/Sound/SfxSystem.h"

namespace velkit {

// The mixer has to come first, as the other two are constructed from a reference to it. Members
// are initialised in the order of their declaration in the class, so that order matters too.
SoundSystem::SoundSystem()
    : _mixerSystem(std::make_unique<AudioMixerSystem>()), _musicSystem(std::make_unique<MusicSystem>(*_mixerSystem)),
      _sfxSystem(std::make_unique<SfxSystem>(*_mixerSystem)) {}

// Defined here because the header only forward-declares the three systems, and unique_ptr needs
// the complete type to delete one. Members are destroyed in reverse order, so the mixer goes last.
SoundSystem::~SoundSystem() = default;

bool SoundSystem::IsSoundEnabled() const {
    return _sfxSystem->IsSoundEnabled();
}

bool SoundSystem::IsMusicEnabled() const {
    return _musicSystem->IsMusicEnabled();
}

void SoundSystem::Initialize() {
    _musicSystem->Initialize();
}

void SoundSystem::ToggleMusic() {
    _musicSystem->ToggleMusic();
}

void SoundSystem::ToggleSfx() {
    _sfxSystem->ToggleSFX();
}

void SoundSystem::PlaySoundEffect(SoundType sound, bool isUniqueSound, bool stopManually) {
    _sfxSystem->PlaySoundEffect(sound, isUniqueSound, stopManually);
}

void SoundSystem::StopSoundEffect(SoundType sound) {
    _sfxSystem->StopSoundEffect(sound);
}

void SoundSystem::PlayMultiSoundEffect(SoundType sound, bool isUniqueSound, bool stopManually) {
    _sfxSystem->PlayMultiSoundEffect(sound, isUniqueSound, stopManually);
}

void SoundSystem::PlayMultiSoundEffect(SoundType sound, int combo, bool increasePitch, bool isUniqueSound,
                                       bool stopManually) {
    _sfxSystem->PlayMultiSoundEffect(sound, combo, increasePitch, isUniqueSound, stopManually);
}

void SoundSystem::PlayLoopedSoundEffect(SoundType sound) {
    _sfxSystem->PlayLoopedSoundEffect(sound);
}

void SoundSystem::StopLoopedSoundEffect() {
    _sfxSystem->StopLoopedSoundEffect();
}

void SoundSystem::PlayBGEffect(MusicType type, bool isResumed, bool fade, float fadeDuration) {
    _musicSystem->PlayBackgroundMusicEffect(type, isResumed, fade, fadeDuration);
}

void SoundSystem::StopBGEffect(bool pause, bool fade, float fadeDuration) {
    _musicSystem->StopBackgroundMusicEffect(pause, fade, fadeDuration);
}

void SoundSystem::PlayAmbientEffect(MusicType type, int index, bool fade, float fadeDuration) {
    _musicSystem->PlayAmbientEffect(type, index, fade, fadeDuration);
}

void SoundSystem::StopAmbientMusicEffect(bool fade, float fadeDuration) {
    _musicSystem->StopAmbientMusicEffect(fade, fadeDuration);
}

} // namespace velkit
