/*
 * Plays clips through OpenAL, to the default device or into memory through a loopback device.
 * OpenAlOutput::MakeVoice chooses by file size: a short clip is loaded once into a buffer that its
 * voices share, while a longer one gets a StreamedVoice with its own file stream and queue of
 * buffers. A voice is silent until SetPaused(false), and a streamed one is refilled only inside
 * SetPaused, so that call has to keep coming while it sounds. The output owns the device and
 * context, and OpenAlRecording wraps an output to make the same voices.
 */
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Wave.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// Longer clips are streamed from their files: at 44.1 kHz in mono, about 12 s.
constexpr std::uintmax_t LongestClipHeldWhole = 1 << 20;
/// A streamed clip keeps this much queued, in a few buffers; the game's frames refill them.
constexpr float StreamedChunkSeconds = 0.5f;
// Four chunks of 0.5 s are 2 s ahead at pitch 1; a frame later than that lets the source run dry.
constexpr std::size_t StreamedBuffers = 4;

// Two formats are enough, because WaveFormat::Parse refuses anything but one or two channels.
ALenum FormatOf(const WaveFormat& format) {
    return format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

/// The header of a clip's file, checked against the file's length.
WaveFormat ReadFormat(const std::string& file, const std::string& assetPath) {
    std::string header(WaveFormat::HeaderBytes, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    const auto format = WaveFormat::Parse(header);
    std::error_code error;
    // On failure file_size returns the largest value there is, which passes the length test, so
    // the error has to be looked at after it.
    if (!format || std::filesystem::file_size(file, error) < WaveFormat::HeaderBytes + format->DataBytes || error) {
        throw AssetError(assetPath + " is damaged");
    }
    return *format;
}

/// Resumes a source that is paused or has not begun; one that has played to its end stays silent.
void Resume(ALuint source) {
    // Starts as stopped, so that a query that fails does not set anything playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

// A clip held whole. Its buffer belongs to the output and may be shared with other voices, so only
// the source is deleted here.
class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint source, ALuint buffer) : _source(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        // Stereo channels go straight to the matching outputs rather than being placed in space by
        // the library.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Set(float gain, float pitch, bool isLooping) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        alSourcei(_source, AL_LOOPING, isLooping);
    }

    void SetPaused(bool isPaused) override {
        if (isPaused) {
            alSourcePause(_source);
        } else {
            // In any other state playing would start the clip again from its start.
            Resume(_source);
        }
    }

private:
    ALuint _source;
};

/// A long clip, read from its file a little ahead of the output rather than held whole: the music alone would take
/// 7 MiB, twice that while it was read, and its frame 12 ms. The game sets every playing voice each frame, which is
/// when the buffers that have sounded are filled again.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(ALuint source, const std::string& file, const WaveFormat& format)
        : _source(source), _file(file, std::ios::binary), _format(format) {
        const std::size_t frameBytes = 2 * static_cast<std::size_t>(_format.Channels);
        // Counted in whole frames before turning to bytes, so a chunk never splits a frame: 44.1
        // kHz in mono gives 22050 frames of 2 bytes, or 44100 bytes.
        _chunk.resize(static_cast<std::size_t>(StreamedChunkSeconds * static_cast<float>(_format.FramesPerSecond)) *
                      frameBytes);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        for (const ALuint buffer : _buffers) {
            Queue(buffer);
        }
    }

    ~StreamedVoice() override {
        // The order matters: OpenAL refuses to delete a buffer that is still queued on a source,
        // so the source goes first.
        alSourceStop(_source);
        alDeleteSources(1, &_source);
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    }

    void Set(float gain, float pitch, bool isLooping) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        // Not passed on as AL_LOOPING, which would repeat the queued buffers instead of the clip
        // and keep them from being handed back as processed. Queue does the looping by going back
        // to the start of the file.
        _isLooping = isLooping;
    }

    void SetPaused(bool isPaused) override {
        // Comes before the state is read, so that a source that ran dry has fresh buffers when it
        // is started again. It uses the looping flag from the last Set, which is why Set is best
        // called first.
        Refill();
        if (isPaused) {
            alSourcePause(_source);
            return;
        }
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        // A source that ran dry while a frame was late stops with buffers still to play.
        if (state == AL_STOPPED && _queued > 0) {
            alSourcePlay(_source);
        } else {
            Resume(_source);
        }
    }

private:
    void Refill() {
        ALint processed = 0;
        alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
        // Buffers come back oldest first and are queued again at the tail, which keeps the sound
        // in order.
        for (; processed > 0; --processed) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            --_queued;
            Queue(buffer);
        }
    }

    /// Fills the buffer with what comes next, from the start again when looping; leaves it out at the end.
    void Queue(ALuint buffer) {
        std::size_t filled = 0;
        // Loops because one chunk may span the end of the clip. With 1100000 bytes of data and
        // chunks of 44100, the 25th chunk takes the last 41600 bytes and then, when looping, 2500
        // from the start; otherwise it is queued short.
        while (filled < _chunk.size()) {
            if (_position == _format.DataBytes) {
                // Without the test for no data, a looping empty clip would go round here for ever.
                if (!_isLooping || _format.DataBytes == 0) {
                    break;
                }
                _position = 0;
            }
            const std::size_t bytes = std::min(_chunk.size() - filled, _format.DataBytes - _position);
            // The position counts from the first sample, so the header is added. Seeking each time
            // also covers the jump back to the start.
            _file.seekg(static_cast<std::streamoff>(WaveFormat::HeaderBytes + _position));
            if (!_file.read(_chunk.data() + filled, static_cast<std::streamsize>(bytes))) {
                Log::Error("A sound's file could not be read on");
                // Counts as having reached the end, and what was filled before the failure is
                // still queued below.
                _position = _format.DataBytes;
                _isLooping = false;
                break;
            }
            filled += bytes;
            _position += bytes;
        }
        if (filled > 0) {
            // OpenAL copies the samples, so one chunk serves all the buffers in turn.
            alBufferData(buffer, FormatOf(_format), _chunk.data(), static_cast<ALsizei>(filled),
                         _format.FramesPerSecond);
            alSourceQueueBuffers(_source, 1, &buffer);
            ++_queued;
        }
    }

    ALuint _source;
    std::ifstream _file;
    WaveFormat _format;
    std::array<ALuint, StreamedBuffers> _buffers{};
    std::vector<char> _chunk;
    // Bytes of sample data read so far, from 0 to DataBytes. It runs ahead of what is heard by
    // whatever is queued.
    std::size_t _position = 0;
    // Buffers now on the source, kept in step by Queue and Refill.
    int _queued = 0;
    /// Until the game says otherwise: the first buffers are queued before it has.
    bool _isLooping = true;
};

// Owns the device and context, and caches by clip name: a name goes into either the buffers or the
// streamed clips, and stays there until the output is destroyed.
class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        // OpenAL calls name no context but act on the current one, so this comes before any buffer
        // or source is made.
        alcMakeContextCurrent(_context);
    }

    ~OpenAlOutput() override {
        for (const auto& [name, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        // Buffers are deleted above while the context is still current. A context has to be let go
        // before it is destroyed, and destroyed before its device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override {
        if (!_buffers.Contains(clip.Name()) && !_streamed.Contains(clip.Name())) {
            std::string file = Assets::Locate(clip.AssetPath());
            std::error_code error;
            // A size that cannot be read takes the other branch, where Load reads the file itself
            // and reports what is wrong.
            if (std::filesystem::file_size(file, error) > LongestClipHeldWhole && !error) {
                const WaveFormat format = ReadFormat(file, clip.AssetPath());
                _streamed.Set(clip.Name(), {std::move(file), format});
            } else {
                _buffers.Set(clip.Name(), Load(clip));
            }
        }
        // Clears any older error, so that the check below speaks only of making the source.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // The library may have no more sources to give; the caller then goes on without a
            // voice.
            return nullptr;
        }
        if (_streamed.Contains(clip.Name())) {
            const auto& [file, format] = _streamed.At(clip.Name());
            return std::make_unique<StreamedVoice>(source, file, format);
        }
        return std::make_unique<OpenAlVoice>(source, _buffers.At(clip.Name()));
    }

private:
    // What a later voice of the same clip needs, so the path and header are worked out once.
    struct StreamedClip {
        std::string File;
        WaveFormat Format;
    };

    static ALuint Load(const AudioClip& clip) {
        const std::string file = Assets::Read(clip.AssetPath());
        const auto format = WaveFormat::Parse(file);
        // Checked before the upload, which would otherwise read past the end of a file cut short.
        if (!format || file.size() < WaveFormat::HeaderBytes + format->DataBytes) {
            throw AssetError(clip.AssetPath() + " is damaged");
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(*format), file.data() + WaveFormat::HeaderBytes,
                     static_cast<ALsizei>(format->DataBytes), format->FramesPerSecond);
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    OrderedMap<std::string, ALuint> _buffers;
    OrderedMap<std::string, StreamedClip> _streamed;
};

// Renders on request through a loopback device. The wrapped output closes the device; the pointer
// kept here is only for rendering.
class OpenAlRecording final : public RecordingAudioOutput {
public:
    OpenAlRecording(ALCdevice* device, ALCcontext* context, int channels, LPALCRENDERSAMPLESSOFT render)
        : _output(device, context), _device(device), _channels(channels), _render(render) {}

    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip) override { return _output.MakeVoice(clip); }

    std::vector<float> Record(int frames) override {
        // One float for each channel of each frame: 480 frames in stereo make 960. A negative
        // count is taken as 0 and gives an empty result.
        std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(_channels));
        _render(_device, samples.data(), std::max(frames, 0));
        return samples;
    }

private:
    OpenAlOutput _output;
    ALCdevice* _device;
    int _channels;
    LPALCRENDERSAMPLESSOFT _render;
};

} // namespace

std::unique_ptr<RecordingAudioOutput> OpenRecordingAudioOutput(int framesPerSecond, int channels) {
    // Other channel counts are refused because the attributes below can name only mono or stereo.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || (channels != 1 && channels != 2)) {
        return nullptr;
    }
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Opened only when both functions were found, so there is no device to close on the early
    // return.
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    if (!device) {
        return nullptr;
    }
    // A loopback device has no hardware format to fall back on, so all three are given. Float
    // samples match the vector that Record fills, and the 0 ends the list.
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           framesPerSecond,
                                           0};
    // From here the output owns both; without a context the device has to be closed by hand.
    if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
        return std::make_unique<OpenAlRecording>(device, context, channels, render);
    }
    alcCloseDevice(device);
    return nullptr;
}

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
