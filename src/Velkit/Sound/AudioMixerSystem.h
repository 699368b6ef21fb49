#pragma once

#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The player's two volumes, from 0 to 1: saved, and applied to the mixer's groups.
class AudioMixerSystem {
public:
    void Initialize();

    float MusicVolume() const { return _musicVolume; }
    float SFXVolume() const { return _sfxVolume; }
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);

private:
    void Apply() const;

    DBFloat _dbMusicVolume{"MusicVolume"};
    DBFloat _dbSfxVolume{"SfxVolume"};
    float _musicVolume = 0;
    float _sfxVolume = 0;
};

} // namespace velkit
