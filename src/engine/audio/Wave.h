#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The shape of a 16-bit WAV file as the sound baker writes it: a fixed header, then the samples.
struct WaveFormat {
    static constexpr std::size_t HeaderBytes = 44;

    int Channels = 1;
    int FramesPerSecond = 44100;
    std::size_t DataBytes = 0;

    float Seconds() const { return static_cast<float>(DataBytes) / static_cast<float>(2 * Channels * FramesPerSecond); }

    /// Nothing when `file` does not begin with such a header.
    static std::optional<WaveFormat> Parse(std::string_view file);
};

/// A whole WAV file of interleaved samples from -1 to 1.
std::string EncodeWave(std::span<const float> samples, int channels, int framesPerSecond);

} // namespace engine
