/*
 * Finds the app's mixer and turns decibels into linear gain.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

AudioMixer& AudioMixer::Get() {
    return AppLocal<AudioMixer>();
}

float AudioMixer::Gain(AudioGroup group) const {
    constexpr float SilentDecibels = -80;
    // -20 gives 0.1, and -80 gives exactly 0.
    return Decibels(group) > SilentDecibels ? std::pow(10.0f, Decibels(group) / 20) : 0.0f;
}

} // namespace engine
