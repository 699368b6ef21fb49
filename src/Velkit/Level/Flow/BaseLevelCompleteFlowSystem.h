#pragma once

#include "Velkit/Level/Flow/BaseLevelFlowSystem.h"
#include "Velkit/Level/Flow/LevelCompleteFlowConfigs.h"

namespace velkit {

/// From a win to the next level or home: the celebration, an ad or a short wait, and the level-complete screen.
/// By then the active level is the next one, and the last level the one just won.
class BaseLevelCompleteFlowSystem : public BaseLevelFlowSystem {
public:
    void PreInitiateFlow() override;
    void InitiateFlow() override;

    virtual void NextClicked() { ProceedToNext(); }
    virtual void HomeClicked() { ReturnHome(); }
    /// Plays the next level, unless it is time to go home.
    void ProceedToNext();
    void ReturnHome();

    bool CanForceTakeHome() const { return _canForceTakeHome; }
    /// The points that the level last started is worth to the live events.
    int ProgressBasedOnDifficulty() const;
    int ProgressAtRisk() const { return ProgressBasedOnDifficulty(); }

protected:
    /// Moves the streak and the live events on by a win and by `points`.
    static void LevelCompleteSuccess(int points);

private:
    void PostLevelCompleteFlow();
    void ShowScreenAfter(float seconds);

    LevelCompleteFlowConfigs _configs = LoadConfig<LevelCompleteFlowConfigs>("LevelCompleteFlowConfigs");
    bool _canForceTakeHome = false;
};

/// The flow of the modes without stars, where every win counts.
class LevelCompleteFlowSystem : public BaseLevelCompleteFlowSystem {
public:
    void InitiateFlow() override;
};

} // namespace velkit
