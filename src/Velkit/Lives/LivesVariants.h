#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Lives/BaseLivesSystem.h"

#include <memory>

namespace velkit {

/// Takes a life at every start, also with infinite lives, which give it back however the level ends.
class BasicLivesSystem : public BaseLivesSystem {
public:
    using BaseLivesSystem::BaseLivesSystem;

    void LevelStart() override;
    void RefundLevelStart() override;
    void LevelComplete() override { AddLives(1); }
    void LevelFail() override { AddLifeForInifiniteLives(); }
    void RestartLevel() override { AddLifeForInifiniteLives(); }
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { AddLifeForInifiniteLives(); }

private:
    void AddLifeForInifiniteLives();

    bool _isLifeDeducted = false;
};

/// Takes no life while lives are infinite, and keeps the one that paid for a replay.
class StarTimerLivesSystem : public BaseLivesSystem {
public:
    using BaseLivesSystem::BaseLivesSystem;

    void LevelStart() override;
    void LevelComplete() override;
    void RefundLevelStart() override;

private:
    bool _isLifeDeducted = false;
};

/// The variant, with the settings, that config/LivesSystem.json names.
std::unique_ptr<BaseLivesSystem> MakeLivesSystem();

} // namespace velkit
