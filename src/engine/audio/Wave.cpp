/*
 * Converts between samples and 16-bit WAV files with a fixed 44-byte header. EncodeWave writes the
 * fields in order, and Parse picks them out by offset, so the two have to change together.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint32_t ReadLittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 44 AC 00 in hex becomes 0x00AC44, which is 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

void AppendLittleEndian(std::string& file, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // The cast keeps the lowest 8 bits, so the low byte goes first.
        file += static_cast<char>(value >> (8 * i));
    }
}

} // namespace

std::optional<WaveFormat> WaveFormat::Parse(std::string_view file) {
    // The data chunk has to start at byte 36; a file with another chunk before it is refused.
    if (file.size() < HeaderBytes || !file.starts_with("RIFF") || file.substr(36, 4) != "data") {
        return std::nullopt;
    }
    const WaveFormat format{.Channels = static_cast<int>(ReadLittleEndian(file.substr(22, 2))),
                            .FramesPerSecond = static_cast<int>(ReadLittleEndian(file.substr(24, 3))),
                            .DataBytes = ReadLittleEndian(file.substr(40, 4))};
    // Also keeps Seconds from dividing by zero.
    const bool isPlayable = (format.Channels == 1 || format.Channels == 2) && format.FramesPerSecond > 0;
    return isPlayable ? std::optional(format) : std::nullopt;
}

std::string EncodeWave(std::span<const float> samples, int channels, int framesPerSecond) {
    const std::size_t dataBytes = samples.size() * 2;
    std::string file = "RIFF";
    // This size leaves out the first 8 bytes of the file.
    AppendLittleEndian(file, WaveFormat::HeaderBytes - 8 + dataBytes, 4);
    file += "WAVEfmt ";
    AppendLittleEndian(file, 16, 4); // the size of this chunk
    AppendLittleEndian(file, 1, 2);  // plain samples
    AppendLittleEndian(file, channels, 2);
    AppendLittleEndian(file, framesPerSecond, 4);
    AppendLittleEndian(file, framesPerSecond * channels * 2, 4); // bytes a second
    AppendLittleEndian(file, channels * 2, 2);                   // bytes a frame
    AppendLittleEndian(file, 16, 2);                             // bits a sample
    file += "data";
    AppendLittleEndian(file, dataBytes, 4);
    for (const float sample : samples) {
        // Clamped first, so 1.5 becomes 32767 instead of wrapping round. The cast keeps the bits
        // of negatives: -1 becomes -32767, stored as 0x8001.
        AppendLittleEndian(file, static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);
    }
    return file;
}

} // namespace engine
