#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Signal.h"

namespace engine {

class AudioSource;

enum class AudioGroup { Music, Effects };

/// Where every source's sound goes. Without an output the sources keep time just the same, in silence.
class AudioMixer {
public:
    static AudioMixer& Get();

    /// Call it once, before anything plays.
    void Connect(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }
    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) { return _output ? _output->MakeVoice(clip) : nullptr; }

    /// 0 leaves the group as it is; -80 and below is silence.
    void SetDecibels(AudioGroup group, float decibels) { _decibels[static_cast<int>(group)] = decibels; }
    float Decibels(AudioGroup group) const { return _decibels[static_cast<int>(group)]; }
    float Gain(AudioGroup group) const;

    /// A source began its clip.
    Signal<const AudioSource&> Played;

private:
    std::unique_ptr<AudioOutput> _output;
    float _decibels[2] = {0, 0};
};

} // namespace engine
