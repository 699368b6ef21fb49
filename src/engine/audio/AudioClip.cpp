/*
 * Answers how long a clip lasts from its WAV header alone, remembering each answer by name in an
 * app-local table, and reads clips from JSON.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Wave.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

#include <fstream>

namespace engine {
namespace {

struct KnownLengths {
    OrderedMap<std::string, float> Seconds;
};

float ReadSeconds(const std::string& assetPath) {
    // The string starts as zeros, so a file without the expected marks fails to parse whether it
    // is short or foreign.
    std::string header(WaveFormat::HeaderBytes, '\0');
    std::ifstream(Assets::Locate(assetPath), std::ios::binary).read(header.data(), std::ssize(header));
    const auto format = WaveFormat::Parse(header);
    if (!format) {
        throw AssetError(assetPath + " is not a sound");
    }
    return format->Seconds();
}

} // namespace

float AudioClip::Seconds() const {
    auto& lengths = AppLocal<KnownLengths>().Seconds;
    if (!lengths.Contains(_name)) {
        // A throw leaves nothing stored, so the next call reads again.
        lengths.Set(_name, ReadSeconds(AssetPath()));
    }
    return lengths.At(_name);
}

void JsonForm<AudioClip>::Read(const Json& json, AudioClip& clip, ReadOptions options) {
    AudioClip read(json.AsString());
    if (!options.CheckOnly) {
        clip = std::move(read);
    }
}

} // namespace engine
