#include "Velkit/Sound/SoundSystem.h"

namespace velkit {

void SoundSystem::Initialize() {
    // TODO(Sound)
}

bool SoundSystem::IsSoundEnabled() const {
    // TODO(Sound)
    return true;
}

bool SoundSystem::IsMusicEnabled() const {
    // TODO(Sound)
    return true;
}

void SoundSystem::ToggleMusic() {
    // TODO(Sound)
}

void SoundSystem::ToggleSfx() {
    // TODO(Sound)
}

void SoundSystem::PlaySoundEffect(SoundType /*sound*/, bool /*isUniqueSound*/, bool /*stopManually*/) {
    // TODO(Sound)
}

void SoundSystem::StopSoundEffect(SoundType /*sound*/) {
    // TODO(Sound)
}

void SoundSystem::PlayMultiSoundEffect(SoundType /*sound*/, bool /*isUniqueSound*/, bool /*stopManually*/) {
    // TODO(Sound)
}

void SoundSystem::PlayMultiSoundEffect(SoundType /*sound*/, int /*combo*/, bool /*increasePitch*/,
                                       bool /*isUniqueSound*/, bool /*stopManually*/) {
    // TODO(Sound)
}

void SoundSystem::PlayLoopedSoundEffect(SoundType /*sound*/) {
    // TODO(Sound)
}

void SoundSystem::StopLoopedSoundEffect() {
    // TODO(Sound)
}

} // namespace velkit
