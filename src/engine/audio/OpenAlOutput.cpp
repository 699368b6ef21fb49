#include "engine/audio/AudioOutput.h"
#include "engine/audio/Wave.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer) : _source(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Set(float gain, float pitch, bool isLooping) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, isLooping);
    }

    void SetPaused(bool isPaused) override {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        if (isPaused) {
            alSourcePause(_source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            // In any other state this would play the clip again from its start.
            alSourcePlay(_source);
        }
    }

private:
    ALuint _source;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
    }

    ~OpenAlOutput() override {
        for (const auto& [name, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        if (!_buffers.Contains(clip.Name())) {
            _buffers.Set(clip.Name(), Load(clip));
        }
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        return alGetError() == AL_NO_ERROR ? std::make_unique<OpenAlVoice>(source, _buffers.At(clip.Name())) : nullptr;
    }

private:
    static ALuint Load(const AudioClip& clip) {
        const std::string file = Assets::Read(clip.AssetPath());
        const auto format = WaveFormat::Parse(file);
        if (!format || file.size() < WaveFormat::HeaderBytes + format->DataBytes) {
            throw AssetError(clip.AssetPath() + " is damaged");
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     file.data() + WaveFormat::HeaderBytes, static_cast<ALsizei>(format->DataBytes),
                     format->FramesPerSecond);
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    OrderedMap<std::string, ALuint> _buffers;
};

} // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) {
            return std::make_unique<OpenAlOutput>(device, context);
        }
        alcCloseDevice(device);
    }
    Log::Info("There is no audio device, so the game will be silent");
    return nullptr;
}

} // namespace engine
