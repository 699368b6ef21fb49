#include "engine/audio/AudioOutput.h"
#include "engine/audio/Wave.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// A clip's samples on the output. A long one is read and handed over on a worker thread, so that starting the
/// music costs no frame; until it is ready, its voices keep quiet.
struct ClipBuffer {
    std::mutex Lock;
    ALuint Buffer = 0;
    bool IsReady = false;
    /// Set instead of the buffer when the clip could not be read.
    std::string Failure;
};

/// Reads a clip into a new buffer. Safe on any thread: OpenAL's calls are.
void Fill(ClipBuffer& clip, const std::string& file, const std::string& assetPath) {
    std::string failure;
    ALuint buffer = 0;
    const auto content = Files::Read(file);
    const auto format = content ? WaveFormat::Parse(*content) : std::nullopt;
    if (!content) {
        failure = "the asset " + assetPath + " cannot be read";
    } else if (!format || content->size() < WaveFormat::HeaderBytes + format->DataBytes) {
        failure = assetPath + " is damaged";
    } else {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     content->data() + WaveFormat::HeaderBytes, static_cast<ALsizei>(format->DataBytes),
                     format->FramesPerSecond);
    }
    const std::lock_guard lock(clip.Lock);
    clip.Buffer = buffer;
    clip.Failure = std::move(failure);
    clip.IsReady = true;
}

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, std::shared_ptr<ClipBuffer> clip) : _source(source), _clip(std::move(clip)) {
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        TakeBuffer();
    }

    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Set(float gain, float pitch, bool isLooping) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, isLooping);
    }

    void SetPaused(bool isPaused) override {
        // Both are called every frame while the clip plays, so a late buffer is taken up here.
        if (!_hasBuffer && !TakeBuffer()) {
            return;
        }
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
    bool TakeBuffer() {
        const std::lock_guard lock(_clip->Lock);
        if (!_clip->IsReady) {
            return false;
        }
        if (!_clip->Failure.empty()) {
            throw AssetError(_clip->Failure);
        }
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->Buffer));
        _hasBuffer = true;
        return true;
    }

    ALuint _source;
    std::shared_ptr<ClipBuffer> _clip;
    bool _hasBuffer = false;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
    }

    ~OpenAlOutput() override {
        for (std::thread& reader : _readers) {
            reader.join();
        }
        for (const auto& [name, clip] : _clips) {
            alDeleteBuffers(1, &clip->Buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        if (!_clips.Contains(clip.Name())) {
            _clips.Set(clip.Name(), Load(clip));
        }
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        return alGetError() == AL_NO_ERROR ? std::make_unique<OpenAlVoice>(source, _clips.At(clip.Name())) : nullptr;
    }

private:
    /// Longer clips are read on a worker thread: at 44.1 kHz in mono, about 12 s.
    static constexpr std::uintmax_t LongestClipReadAtOnce = 1 << 20;

    std::shared_ptr<ClipBuffer> Load(const AudioClip& clip) {
        auto buffer = std::make_shared<ClipBuffer>();
        std::string file = Assets::Locate(clip.AssetPath());
        std::error_code error;
        if (std::filesystem::file_size(file, error) > LongestClipReadAtOnce && !error) {
            _readers.emplace_back(
                [buffer, file = std::move(file), path = clip.AssetPath()] { Fill(*buffer, file, path); });
        } else {
            Fill(*buffer, file, clip.AssetPath());
        }
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    OrderedMap<std::string, std::shared_ptr<ClipBuffer>> _clips;
    std::vector<std::thread> _readers;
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
