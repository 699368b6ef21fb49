#pragma once

#include "Velkit/Sound/SoundType.h"
#include "Velkit/Utility/ValueRange.h"
#include "engine/audio/AudioClip.h"

namespace velkit {

struct SoundEffect {
    SoundType Type = SoundType::None;
    AudioClip clip;
    float Volume = 1;
    ValueRange Pitch{1, 1};
    RECORD_FIELDS(Type, clip, Volume, Pitch);
};

struct MultiSoundEffect {
    SoundType Type = SoundType::None;
    std::vector<AudioClip> clip;
    float Volume = 1;
    ValueRange Pitch{1, 1};
    RECORD_FIELDS(Type, clip, Volume, Pitch);
};

struct BackgroundMusic {
    MusicType Type = MusicType::None;
    std::vector<AudioClip> Clip;
    float Volume = 1;
    ValueRange Pitch{1, 1};
    RECORD_FIELDS(Type, Clip, Volume, Pitch);
};

/// The first row of that type, or an empty one.
template <class Row, class Type> const Row& FindRow(const std::vector<Row>& table, Type type) {
    static const Row empty;
    const auto row = std::ranges::find(table, type, &Row::Type);
    return row == table.end() ? empty : *row;
}

/// The clip at the nearest index there is; no clip when the list is empty.
inline AudioClip ClipAt(const std::vector<AudioClip>& clips, int index) {
    return clips.empty() ? AudioClip() : clips[Clamp(index, 0, static_cast<int>(clips.size()) - 1)];
}

} // namespace velkit
