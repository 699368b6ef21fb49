#pragma once

#include "engine/core/Record.h"

namespace sounds {

struct Instrument {
    /// Sines, each as [frequency over the note's, gain, ring time over the note's].
    std::vector<engine::Vec3> Partials;
    /// The gain of a band of noise around the note, and how narrow the band is.
    float Noise = 0;
    float NoiseSharpness = 1;
    float AttackSeconds = 0.004f;
    /// How long a note takes to die away.
    float RingSeconds = 0.5f;
    RECORD_FIELDS(Partials, Noise, NoiseSharpness, AttackSeconds, RingSeconds);
};

struct Track {
    std::string Instrument;
    /// Degrees of the C major pentatonic scale, so that nothing can be out of tune: 0 is middle C, 5 the C above.
    /// One word a step; "." is a rest, "0+3" a chord, and "|" only marks a bar.
    std::string Notes;
    float StepSeconds = 0.08f;
    float StartSeconds = 0;
    float Gain = 1;
    /// From -1 (left) to 1.
    float Pan = 0;
    /// Each note slides in from this many octaves away.
    float Glide = 0;
    float GlideSeconds = 0.05f;
    /// Stretches the instrument's attack and ring.
    float Length = 1;
    int Repeat = 1;
    RECORD_FIELDS(Instrument, Notes, StepSeconds, StartSeconds, Gain, Pan, Glide, GlideSeconds, Length, Repeat);
};

struct Recipe {
    std::vector<Track> Tracks;
    /// The loudest sample.
    float Peak = 0.7f;
    float Reverb = 0.1f;
    /// Makes a stereo loop of this length: what rings past its end is heard at its start.
    float LoopSeconds = 0;
    /// Bakes name_1, name_2, ... instead of one sound, each moved by so many degrees.
    std::vector<int> Variants;
    RECORD_FIELDS(Tracks, Peak, Reverb, LoopSeconds, Variants);
};

using Instruments = engine::OrderedMap<std::string, Instrument>;

/// The recipe's WAV file, with every note moved by `degrees`.
std::string Synthesise(const Recipe& recipe, const Instruments& instruments, int degrees);

} // namespace sounds
