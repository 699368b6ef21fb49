/*
 * Loads the two saved volumes, keeps them in memory and sends both to the mixer as decibels after
 * each change.
 */
#include "Velkit/Sound/AudioMixerSystem.h"

#include "engine/audio/AudioMixer.h"

namespace velkit {
namespace {

// A NaN fails both comparisons, so it gives way to the default just as a value below 0 or above 1
// does.
float ReadVolume(const DBFloat& saved) {
    if (saved.GetValue() >= 0 && saved.GetValue() <= 1) {
        return saved.GetValue();
    }
    Log::Error("The saved {} of {} is out of range and was ignored", saved.GetKey(), saved.GetValue());
    return saved.DefaultValue();
}

} // namespace

void AudioMixerSystem::Initialize() {
    _musicVolume = ReadVolume(_dbMusicVolume);
    _sfxVolume = ReadVolume(_dbSfxVolume);
    Apply();
}

void AudioMixerSystem::SetMusicVolume(float value) {
    _musicVolume = value;
    _dbMusicVolume.SetValue(value);
    Apply();
}

void AudioMixerSystem::SetSFXVolume(float value) {
    _sfxVolume = value;
    _dbSfxVolume.SetValue(value);
    Apply();
}

void AudioMixerSystem::Apply() const {
    // Turns a linear volume into decibels: 1 gives 0 dB, and 0.5 gives about -6 dB.
    AudioMixer::Get().SetDecibels(AudioGroup::Music, 20 * std::log10(_musicVolume));
    AudioMixer::Get().SetDecibels(AudioGroup::Effects, 20 * std::log10(_sfxVolume));
}

} // namespace velkit
