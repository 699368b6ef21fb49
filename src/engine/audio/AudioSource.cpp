/*
 * Keeps a clip's time by the frame clock and makes its voice follow. Play, Pause and Stop set the
 * state, OnLateUpdate moves the position, and UpdateVoice hands settings and state to the voice,
 * if there is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::OnCreate() {
    Engine::Current().PauseChanged.Subscribe(*this, [this](bool) { UpdateVoice(); });
}

void AudioSource::Play() {
    // A clip swapped during a pause starts from its beginning.
    const bool isResuming = _state == State::Paused && Clip == _startedClip;
    if (!isResuming) {
        Stop();
        if (!Clip || !IsActiveAndEnabled()) {
            return;
        }
        _startedClip = Clip;
        _clipSeconds = Clip.Seconds();
        _voice = AudioMixer::Get().MakeVoice(Clip);
    }
    _state = State::Playing;
    UpdateVoice();
    if (!isResuming) {
        // Fired last, so listeners find the source playing and its voice set up.
        AudioMixer::Get().Played.Fire(*this);
    }
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        _state = State::Paused;
        UpdateVoice();
    }
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _positionSeconds = 0;
    _voice.reset();
}

void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) {
        return;
    }
    _positionSeconds += Time::UnscaledDelta() * Pitch;
    // A length of 0 would make fmod give NaN, so such a clip ends at once even when looping.
    if (IsLooping && _clipSeconds > 0) {
        // At 2.6 s in a clip of 2.5 s it goes on from 0.1 s.
        _positionSeconds = std::fmod(_positionSeconds, _clipSeconds);
    } else if (_positionSeconds >= _clipSeconds) {
        // The voice is kept until the next play: the output lags the frame, and has the tail still to sound.
        _state = State::Stopped;
        _positionSeconds = 0;
        return;
    }
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    if (_voice) {
        _voice->Set(Clamp01(Volume) * AudioMixer::Get().Gain(Group), std::max(Pitch, 0.01f), IsLooping);
        _voice->SetPaused(_state == State::Paused || Engine::Current().IsPaused());
    }
}

} // namespace engine
