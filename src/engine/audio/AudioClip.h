#pragma once

#include "engine/core/Record.h"

namespace engine {

/// A sound, by the name of its recipe in assets/sounds/. In JSON it is that name. The empty one is no sound.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string AssetPath() const { return "sounds/" + _name + ".wav"; }
    /// At pitch 1. Throws `AssetError` when there is no such sound.
    float Seconds() const;

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string _name;
};

template <> struct JsonForm<AudioClip> {
    static void Read(const Json& json, AudioClip& clip, ReadOptions options);
    static Json Write(const AudioClip& clip, WriteOptions) { return clip.Name(); }
};

} // namespace engine
