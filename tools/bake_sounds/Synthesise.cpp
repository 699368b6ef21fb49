/*
 * Turns a recipe's tracks of note names into the bytes of a WAV file. Each track is rendered note
 * by note and mixed into one channel for a plain sound, or two for a loop. Reverb comes next, and
 * must precede the ending: a loop folds its tail, echoes included, back over its start, while a
 * plain sound is trimmed and faded. The channels are then interleaved and scaled together to the
 * recipe's peak. Times are in seconds until they are multiplied by the sample rate.
 */
#include "Recipe.h"
#include "engine/audio/Wave.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

using Samples = std::vector<float>;

constexpr double Tau = 2 * std::numbers::pi;
/// Ringing is over when it is 60 dB down.
constexpr double RingDepth = 6.9;

// The remainder is made non-negative so that degrees below 0 work. For -1, step is 4 and octave is
// -1, giving 261.626 * 2^(-1 + 9/12), about 220 Hz.
double FrequencyOf(int degree) {
    constexpr int Semitones[] = {0, 2, 4, 7, 9};
    const int step = (degree % 5 + 5) % 5;
    const int octave = (degree - step) / 5;
    return 261.626 * std::exp2(octave + Semitones[step] / 12.0);
}

/// A band-pass filter that stays stable while its centre moves.
class Band {
public:
    double Filter(double input, double cyclesPerSample, double sharpness) {
        // The tangent runs off to infinity at half a cycle per sample, so the centre is held below
        // that.
        const double g = std::tan(std::numbers::pi * std::min(cyclesPerSample, 0.45));
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
        // Both state updates use the band value just computed and the old _band, so they must stay
        // after it and in step with each other.
        _low += 2 * g * band;
        _band = 2 * band - _band;
        // At its centre the filter amplifies by the sharpness, while its band narrows as the
        // sharpness grows. Dividing by the root keeps noise about equally loud: a sharpness of 4
        // leaves a centre gain of 2.
        return band / std::sqrt(sharpness);
    }

private:
    double _band = 0;
    double _low = 0;
};

Samples RenderNote(const Instrument& instrument, const Track& track, double hertz, int rate, engine::Random& random) {
    const double attack = instrument.AttackSeconds * track.Length;
    const double ring = instrument.RingSeconds * track.Length;
    Samples note(static_cast<std::size_t>((attack + ring) * rate));
    Band band;
    double cycles = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        // An exponent that is 0 throughout the attack and falls to -6.9 at the end of the ring,
        // where e^-6.9 is about 0.001. A partial divides it by its own ring time, so 0.5 dies away
        // twice as fast.
        const double fall = -RingDepth * std::max(time - attack, 0.0) / ring;
        // At time 0 the pitch is off by the whole glide, so a glide of 1 starts an octave high.
        // The phase is summed from these steps, because hertz * time would jump while the pitch
        // moves.
        const double step = hertz * std::exp2(track.Glide * std::exp(-time / track.GlideSeconds)) / rate;
        cycles += step;

        double sample = 0;
        for (const auto& partial : instrument.Partials) {
            // Partials near or above half the sample rate would fold back as false tones. At 22050
            // Hz those from about 9922 Hz up are left out.
            if (step * partial.x < 0.45) {
                sample += partial.y * std::exp(fall / partial.z) * std::sin(Tau * cycles * partial.x);
            }
        }
        if (instrument.Noise > 0) {
            sample += instrument.Noise * std::exp(fall) *
                      band.Filter(random.Range(-1.0f, 1.0f), step, instrument.NoiseSharpness);
        }
        // Half a cosine wave lifts the note from 0 to 1 without a click; midway through the attack
        // it stands at 0.5.
        const double rise = time < attack ? 0.5 - 0.5 * std::cos(Tau / 2 * time / attack) : 1;
        note[i] = static_cast<float>(sample * rise);
    }
    return note;
}

void Mix(Samples& into, const Samples& note, std::size_t start, float gain) {
    // The buffer grows to hold the note but does not shrink, so notes may overlap and arrive in
    // any order.
    into.resize(std::max(into.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) {
        into[start + i] += note[i] * gain;
    }
}

void RenderTrack(std::vector<Samples>& channels, const Track& track, const Instrument& instrument, int degrees,
                 int rate) {
    engine::Random random;
    std::map<int, Samples> rendered;
    double time = track.StartSeconds;
    const auto play = [&](int degree) {
        // A note without noise sounds the same every time and is rendered once per degree. With
        // noise it is rendered anew, so that repeats draw fresh random numbers.
        if (!rendered.contains(degree) || instrument.Noise > 0) {
            rendered[degree] = RenderNote(instrument, track, FrequencyOf(degree), rate, random);
        }
        for (std::size_t side = 0; side < channels.size(); ++side) {
            // The squares of the two gains add up to 2 at any pan, which keeps the power level: 0
            // gives 1 and 1, while 1 gives 0 and 1.41. A single channel ignores the pan.
            const float pan = channels.size() == 1 ? 1 : std::sqrt(1 + (side == 0 ? -track.Pan : track.Pan));
            Mix(channels[side], rendered[degree], static_cast<std::size_t>(time * rate), track.Gain * pan);
        }
    };
    for (int pass = 0; pass < track.Repeat; ++pass) {
        for (const auto word : engine::Split(track.Notes, ' ')) {
            // Neither extra spaces nor bar marks take up time. A rest passes this test, plays
            // nothing and still moves the time on.
            if (word.empty() || word == "|") {
                continue;
            }
            // The time moves on after this loop, so the notes of a chord start together.
            for (const auto note : word == "." ? std::vector<std::string_view>() : engine::Split(word, '+')) {
                play(engine::ParseNumber<int>(note).value() + degrees);
            }
            time += track.StepSeconds;
        }
    }
}

/// Four damped echoes, smeared by two all-pass filters. `size` sets the two sides of a stereo room apart.
void AddReverb(Samples& samples, float wet, double seconds, double size, int rate) {
    // Room for the echoes to die away after the last note.
    samples.resize(samples.size() + static_cast<std::size_t>(seconds * rate));
    Samples room(samples.size());
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437}) {
        Samples line(static_cast<std::size_t>(delay * size * rate));
        // In the given seconds an echo goes round seconds / (delay * size) times, and this factor
        // to that power is e^-6.9. Long and short lines therefore fade at the same rate.
        const auto feedback = static_cast<float>(std::exp(-RingDepth * delay * size / seconds));
        float damped = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring: the slot holds what was written one full delay ago, and must be
            // read before it is overwritten below.
            float& echo = line[i % line.size()];
            room[i] += echo / 4;
            // A running average takes the highs off, so an echo grows duller with each round.
            damped += 0.55f * (echo - damped);
            echo = samples[i] + damped * feedback;
        }
    }
    for (const double delay : {0.0113, 0.0037}) {
        Samples line(static_cast<std::size_t>(delay * size * rate));
        for (std::size_t i = 0; i < room.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = room[i] + 0.6f * echo;
            room[i] = echo - 0.6f * fed;
            echo = fed;
        }
    }
    Mix(samples, room, 0, wet);
}

void WrapAround(Samples& samples, std::size_t length) {
    // Folds the tail on in as many turns as it needs: with a length of 100, sample 250 is added to
    // sample 50. A shorter sound is padded with silence by the resize.
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

float PeakOf(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

void TrimAndFade(Samples& samples, int rate) {
    const float silence = PeakOf(samples) / 1000;
    // Cuts the tail that lies more than 60 dB below the peak. The loop stops at the loudest sample
    // at the latest, as that is not below a thousandth of itself.
    while (std::abs(samples.back()) < silence) {
        samples.pop_back();
    }
    // The last 10 ms, 441 samples at 44100 Hz, run down in a straight line to exactly 0, so that
    // the cut makes no click.
    const std::size_t fade = std::min<std::size_t>(rate / 100, samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

} // namespace

std::string Synthesise(const Recipe& recipe, const Instruments& instruments, int degrees) {
    // The music has nothing high in it, and is held in memory whole.
    const bool isLoop = recipe.LoopSeconds > 0;
    const int rate = isLoop ? 22050 : 44100;
    std::vector<Samples> channels(isLoop ? 2 : 1);
    for (const Track& track : recipe.Tracks) {
        RenderTrack(channels, track, instruments.At(track.Instrument), degrees, rate);
    }

    for (std::size_t side = 0; side < channels.size(); ++side) {
        // The two sides of a loop get delays scaled by 1.7 and 1.93, so their echoes differ and
        // the room sounds wide.
        AddReverb(channels[side], recipe.Reverb, isLoop ? 3 : 0.9, isLoop ? 1.7 + 0.23 * side : 1, rate);
        if (isLoop) {
            WrapAround(channels[side], static_cast<std::size_t>(std::lround(recipe.LoopSeconds * rate)));
        } else {
            TrimAndFade(channels[side], rate);
        }
    }

    Samples interleaved;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) {
            interleaved.push_back(channel[i]);
        }
    }
    // One gain for both channels, taken from the louder, keeps the balance between left and right.
    const float gain = recipe.Peak / PeakOf(interleaved);
    std::ranges::for_each(interleaved, [gain](float& sample) { sample *= gain; });
    return engine::EncodeWave(interleaved, static_cast<int>(channels.size()), rate);
}

} // namespace sounds
