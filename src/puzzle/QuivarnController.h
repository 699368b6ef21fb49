#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/Game/BaseGameController.h"
#include "Velkit/Revive/ReviveType.h"
#include "puzzle/QuivarnRefs.h"
#include "puzzle/arrows/pool/ArrowPrefabsSO.h"
#include "puzzle/contracts/IQuivanController.h"

namespace puzzle {

/// The puzzle as a game of the kit. It wires the scene together, steps it every frame, turns wrong
/// moves into lost stars, and fails the level when the stars or a bomb run out.
class QuivarnController : public GameControllerWith<QuivarnRefs>,
                          public IQuivanController,
                          public IAnalyticsContextProvider {
public:
    /// Seconds in which the player sees why the level was lost, before the revive is offered.
    static constexpr float ReviveOfferDelaySeconds = 0.8f;

    void Initialize() override;
    void LoadGame() override;
    void PostLoadGame() override {}
    void StartGame() override { _isLevelFailed = false; }
    void CompleteGame() override {}
    void FailGame() override {}
    void RestartGame() override;
    void UnLoadGame() override;

    void WrongMoveStarted(int arrowId) override;
    void WrongMoveCompleted() override;
    void LevelFailed(LevelFailReason failReason, int arrowId) override;
    void ApplyBooster(BoosterType boosterType) override;
    void ApplyColorPalette(ColorPaletteType paletteType) override;

    // The arrows controller supplies all of the puzzle's analytics context.
    bool Supports(AnalyticsEventId) override { return false; }
    void Populate(AnalyticsEventId, Json&) override {}

    /// The bumps of this attempt, not the stars they took: see `_starsLost`.
    int StarsLost() const { return _starsLost; }
    /// The level has failed and no revive has come yet.
    bool IsLevelFailed() const { return _isLevelFailed; }

private:
    void OnUpdate() override;

    bool IsOutOfStars() const;
    void LogStarLost(int arrowId) const;
    void DoLevelFail(LevelFailReason reason);
    void OfferRevive(LevelFailReason reason);
    void OnRevive(ReviveType reviveType, ReviveSelection reviveSelection);

    ArrowPrefabsSO _arrowPrefabsSo;
    Scope _level;
    /// Counts bumps, one each, and not the kit's stars: at a deduction rate above 1 the kit's stars run short first
    /// and the bumps after that take none, but the level still ends at the bump that makes this `StarsCount()`.
    int _starsLost = 0;
    bool _isLevelFailed = false;
};

} // namespace puzzle
