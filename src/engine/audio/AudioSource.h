#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time. Its settings may change while it plays; it falls silent in the background.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    AudioGroup Group = AudioGroup::Effects;
    float Volume = 1;
    float Pitch = 1;
    bool IsLooping = false;

    /// Goes on from a pause when the clip is still the same; otherwise begins the clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }
    float PositionSeconds() const { return _positionSeconds; }

private:
    enum class State { Stopped, Playing, Paused };

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    void UpdateVoice();

    State _state = State::Stopped;
    AudioClip _startedClip;
    float _clipSeconds = 0;
    float _positionSeconds = 0;
    std::unique_ptr<Voice> _voice;
};

} // namespace engine
