#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace engine {

/// One clip sounding on the output. It begins paused, and ends when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Set(float gain, float pitch, bool isLooping) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

/// The loudspeaker: the part of the audio that a port replaces.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when the clip cannot be played just now.
    virtual std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) = 0;
};

/// Mixes into memory when asked, rather than out of a loudspeaker: to hear what a player would.
class RecordingAudioOutput : public AudioOutput {
public:
    /// The next `frames` of the mix, its channels interleaved, from -1 to 1.
    virtual std::vector<float> Record(int frames) = 0;
};

/// The machine's sound device; null when it has none.
std::unique_ptr<AudioOutput> OpenAudioOutput();
/// Null when the audio library cannot mix into memory.
std::unique_ptr<RecordingAudioOutput> OpenRecordingAudioOutput(int framesPerSecond, int channels);

} // namespace engine
