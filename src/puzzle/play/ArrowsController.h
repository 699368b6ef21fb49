#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/ResourcePool/Pool.h"
#include "Velkit/Theme/IThemeState.h"
#include "puzzle/contracts/ColorPaletteType.h"
#include "puzzle/contracts/IArrowHandler.h"
#include "puzzle/contracts/IGridInputHandler.h"
#include "puzzle/play/BoardBoosters.h"
#include "puzzle/play/BoosterCallToAction.h"

#include <map>
#include <optional>
#include <set>

namespace puzzle {

class ArrowPrefabsSO;
class BaseArrow;
class IArrowGridHandler;
class IArrowPool;
class ICameraHandler;
class IQuivanController;
struct ArrowConfigs;
struct QuivarnLevelData;

/// Owns the arrows of a level: spawns them, turns taps into moves, steps those that move, and
/// completes the level when the last one has gone.
class ArrowsController : public Component,
                         public IArrowHandler,
                         public IGridInputHandler,
                         public IThemeState,
                         public IAnalyticsContextProvider {
public:
    /// An arrow of several bodies is listed under the id of each.
    using ArrowMap = std::map<int, Ref<BaseArrow>>;

    void Initialize(IArrowGridHandler& grid, IQuivanController& game, ICameraHandler& camera,
                    const ArrowPrefabsSO& arrowPrefabs);
    void LoadGame();
    void UnLoadGame() { Reset(); }
    /// Returns every arrow to its pool and ends whatever the level had scheduled.
    void Reset();

    void MoveArrows();
    void SpawnArrows();
    void UpdateArrows();

    /// Holds back the automatic exits until the revive.
    void OnLevelFailed() { _isAwaitingRevive = true; }
    void OnRevived(ReviveType reviveType, int reward);
    void ApplyColorPalette(ColorPaletteType colorPaletteType);
    BoardBoosters& Boosters() { return *_boosters; }

    const ArrowMap& Arrows() const { return _arrowsDict; }
    /// Null for an id that is not on the board.
    BaseArrow* GetBaseArrow(int arrowId) const;
    bool IsSpawning() const { return _spawningCount > 0; }
    bool IsAnyArrowMoving() const { return !_movingArrows.empty(); }
    /// Takes an arrow off the board at once, without any animation.
    void RemoveArrowDisruptively(int arrowId, Vec3 headPosition);

    // For the boosters.

    /// Steps the arrow every frame until it reports the end of its move under this id.
    void StartStepping(int arrowId);
    /// Lets the board settle after an arrow has been erased or burnt.
    void OnArrowErased();
    void RemoveArrow(BaseArrow& arrow);
    void TryToCompleteLevel();
    bool AreGridPathsVisible() const { return _arrowsPathsVisible; }
    void ActiveGridPaths(bool active);

    bool TryExitingArrow(int arrowId, bool smartCheck) override;
    std::vector<int> GetArrowIds(int arrowId) override;

    velkit::StateSubscription<IArrowStateSubscription>& StateSubscription() override { return _stateSubscription; }
    Object& LevelScope() override { return _level; }
    void ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    Vec3 GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) override;
    void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) override;
    void ArrowMovementComplete(int arrowId, bool success) override;
    void WrongMoveStarted(int arrowId) override;
    void WrongMoveCompleted() override;
    void ArrowMovementObstructed(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    void ArrowSpawnCompleted(int arrowId) override;
    void LevelFailed(LevelFailReason failReason, int arrowId) override;
    bool AnyArrowLeftOnBoard() override { return !_arrowsDict.empty(); }
    std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) override;
    std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) override;
    void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) override;
    std::vector<int> GetAshArrowIds(int ashArrowsCount) override;
    ParticleSystem& GetSparkParticle() override;
    void ReturnSparkParticle(ParticleSystem& sparkParticle) override;
    std::vector<int> GetArrowsIdsForBehaviour(ArrowBehaviour type, int count) override;
    Vec3 GetArrowStrikePosition(int arrowId) override;
    void AddZapBehaviourToArrow(int arrowId) override;
    void ForceRemoveFromGrid(int arrowId) override;
    Vec3 GetArrowTailPosition(int arrowId) override;
    void ConvertArrowToAsh(int arrowId) override;
    void WrongMoveDone() override;

    void ApplyTheme(ThemeType theme) override;
    bool Supports(AnalyticsEventId eventId) override;
    void Populate(AnalyticsEventId eventId, Json& data) override;

private:
    void SpawnLevel(const QuivarnLevelData& level);
    /// The record to spawn as a golden arrow, or -1.
    int PickGoldenArrow(const QuivarnLevelData& level) const;
    /// Takes out the spawning arrows whose spawn is complete.
    void DropGrownArrows();
    void StepEach(const std::set<int>& arrowIds, void (BaseArrow::*step)());
    /// The board's entry under `arrowId`, looked for first just after `previous`, where the next of a run of ids is.
    ArrowMap::const_iterator FindAfter(ArrowMap::const_iterator previous, int arrowId) const;
    void CelebrateLevelComplete();
    std::vector<int> PickArrowIds(int count, const std::function<bool(BaseArrow&)>& isEligible) const;
    void StartRecoloring(void (BaseArrow::*recolor)());
    Routine RecolorArrows(void (BaseArrow::*recolor)());

    // Taps, in ArrowsControllerTaps.cpp.
    bool IsStepped(BaseArrow& arrow) const;
    bool TrySmartExit(int arrowId, BaseArrow& arrow);
    void TapPlainly(int arrowId, BaseArrow& arrow);
    void CheckFirstTap();
    void CheckLastArrow();
    void OnInputStarted(bool isSuccessful);
    /// A bomb that the next successful move blows up, when none such is on screen.
    BaseArrow* FindUnseenBlastingBomb() const;
    void ScheduleAutoExit();
    void RunAutoExitPass();
    bool IsLevelBeingLost() const;

    const ArrowConfigs* _configs = nullptr;
    Ref<IArrowGridHandler> _arrowGridHandler;
    Ref<IQuivanController> _gameController;
    Ref<ICameraHandler> _cameraHandler;
    Ref<IArrowPool> _arrowPool;
    std::optional<Pool<ParticleSystem>> _sparkParticlesPool;
    std::optional<BoardBoosters> _boosters;
    BoosterCallToAction _callToAction;
    velkit::StateSubscription<IArrowStateSubscription> _stateSubscription;
    Scope _level;
    RoutineHandle _recolorRoutine;

    ArrowMap _arrowsDict;
    /// Counts the arrows put on or taken off the board, so that a walk along it knows when it must search again.
    unsigned _arrowsDictChanges = 0;
    /// Each moving arrow once, under the id through which its move was started.
    std::set<int> _movingArrows;
    /// A body put on the board to spawn, and the arrow that it was put on the board with.
    struct SpawningArrow {
        int Id;
        /// Cleared once its spawn is complete, and the entry left out at the next walk, since taking it out at once
        /// would move all after it: many a body of a large board completes in the same frame.
        bool IsSpawning;
        Ref<BaseArrow> Arrow;
    };
    /// In the order of their ids. With their arrows, which the board's map would otherwise be walked for.
    std::vector<SpawningArrow> _spawningArrows;
    /// A copy of the spawning arrows being stepped, which the steps change.
    std::vector<SpawningArrow> _steppedSpawnsCache;
    int _spawningCount = 0;
    /// A copy of the set being stepped, which the steps change.
    std::vector<int> _steppedArrowsCache;
    /// Bodies that have not started to leave yet.
    int _arrowsCount = 0;
    int _totalArrowsCount = 0;
    bool _arrowsPathsVisible = false;
    bool _isFirstArrowTapped = false;
    bool _isAwaitingRevive = false;
    bool _isAutoExitHeld = false;
};

} // namespace puzzle
