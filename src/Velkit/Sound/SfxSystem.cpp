/*
 * Plays sound effects on pooled audio sources while sound is enabled. The public play methods find
 * a table row and build a request, PlayEffect applies the unique and manual-stop rules, and
 * StartSource takes a source from the pool or makes one. A source returns to the pool through
 * StopSoundEffect if it was held for manual stopping, and otherwise through RecycleLater after a
 * fixed delay. The looped sound bypasses those rules and has a slot of its own, so one plays at a
 * time.
 */
#include "Velkit/Sound/SfxSystem.h"

namespace velkit {

void SfxSystem::Initialize() {
    // StopSoundEffect removes the entry it is given, so taking the first key each time empties the
    // map without keeping an iterator across a removal.
    while (!_soundToStopManuallyAudioSources.empty()) {
        StopSoundEffect(_soundToStopManuallyAudioSources.begin()->first);
    }
    _uniqueActiveSoundsType.clear();
}

void SfxSystem::PlaySoundEffect(SoundType sound, bool isUniqueSound, bool stopManually) {
    if (IsSoundEnabled()) {
        const auto& row = FindRow(_config.SoundEffects, sound);
        PlayEffect({sound, row.clip, row.Volume, row.Pitch.GetRandomValue()}, isUniqueSound, stopManually);
    }
}

void SfxSystem::PlayMultiSoundEffect(SoundType sound, bool isUniqueSound, bool stopManually) {
    if (IsSoundEnabled()) {
        const int count = static_cast<int>(FindRow(_config.MultiSoundEffects, sound).clip.size());
        PlayMultiSoundEffect(sound, Rng().Range(0, count), false, isUniqueSound, stopManually);
    }
}

void SfxSystem::PlayMultiSoundEffect(SoundType sound, int combo, bool increasePitch, bool isUniqueSound,
                                     bool stopManually) {
    if (IsSoundEnabled()) {
        const auto& row = FindRow(_config.MultiSoundEffects, sound);
        // Each combo step adds 0.1 when increasePitch is set: a row pitch of 1 with combo 3 gives
        // 1.3.
        const float pitch = row.Pitch.GetRandomValue() + (increasePitch ? static_cast<float>(combo) * 0.1f : 0.0f);
        PlayEffect({sound, ClipAt(row.clip, combo), row.Volume, pitch}, isUniqueSound, stopManually);
    }
}

void SfxSystem::PlayEffect(const Play& play, bool isUniqueSound, bool stopManually) {
    // The mark is lifted when a source of the type is recycled, not when the clip ends.
    if (isUniqueSound && _uniqueActiveSoundsType.contains(play.Type)) {
        return;
    }
    if (stopManually) {
        // Only one source of a type can be held; an earlier one could never be stopped again.
        StopSoundEffect(play.Type);
    }
    if (isUniqueSound) {
        // Set after StopSoundEffect, which erases the mark of the type it stops.
        _uniqueActiveSoundsType.insert(play.Type);
    }
    AudioSource* source = StartSource(play, false);
    if (source && stopManually) {
        _soundToStopManuallyAudioSources.Set(play.Type, source);
    } else if (source) {
        // Not on the routine runner, whose reload would leave the source taken and its type unique for good.
        StartRoutine(*this, RecycleLater(source, play.Type));
    }
}

void SfxSystem::StopSoundEffect(SoundType sound) {
    if (const auto* held = _soundToStopManuallyAudioSources.Find(sound)) {
        Recycle(**held);
        _uniqueActiveSoundsType.erase(sound);
        // Removed last, since held points into this map entry and is still needed for recycling.
        _soundToStopManuallyAudioSources.Remove(sound);
    }
}

void SfxSystem::PlayLoopedSoundEffect(SoundType sound) {
    if (IsSoundEnabled()) {
        StopLoopedSoundEffect();
        const auto& row = FindRow(_config.SoundEffects, sound);
        _loopedAudioSource = StartSource({sound, row.clip, row.Volume, row.Pitch.GetRandomValue()}, true);
    }
}

void SfxSystem::StopLoopedSoundEffect() {
    // The slot is emptied first, so a second stop finds null and cannot put the same source into
    // the pool twice.
    if (const auto source = std::exchange(_loopedAudioSource, nullptr)) {
        Recycle(*source);
    }
}

// Gives each type a lasting source of its own, made on first request and kept apart from the pool.
AudioSource& SfxSystem::GetOrCreateAudioSource(SoundType sound) {
    auto& source = _soundTypeAudioSources[sound];
    if (!source) {
        source = MakeSource(NameOf(sound));
    }
    return *source;
}

AudioSource* SfxSystem::StartSource(const Play& play, bool isLooping) {
    if (!play.Clip) {
        Log::Error("AudioClip is null");
        return nullptr;
    }
    if (_audioSourcesSfx.empty()) {
        _audioSourcesSfx.emplace_back(MakeSource("OnShotAudio"));
    }
    AudioSource& source = *_audioSourcesSfx.back();
    // Taken out of the pool so that no other sound can claim the source until Recycle puts it
    // back.
    _audioSourcesSfx.pop_back();

    source.Clip = play.Clip;
    source.Volume = _config.VolumeMultiplier * play.Volume;
    source.Pitch = play.Pitch;
    source.IsLooping = isLooping;
    source.Play();
    return &source;
}

AudioSource& SfxSystem::MakeSource(std::string name) {
    if (!_sfxContainer) {
        _sfxContainer = Node::Root().AddChild("Sfx");
    }
    return _sfxContainer->AddChild(std::move(name)).Add<AudioSource>();
}

void SfxSystem::Recycle(AudioSource& source) {
    source.Stop();
    _audioSourcesSfx.emplace_back(source);
}

Routine SfxSystem::RecycleLater(Ref<AudioSource> source, SoundType sound) {
    co_await Seconds(RecycleSeconds);
    Recycle(*source);
    _uniqueActiveSoundsType.erase(sound);
}

} // namespace velkit
