/*
 * Keeps a level's arrows from spawn to removal: spawning fills a map from id to arrow, the walks
 * step the spawning and the moving ones, and the arrows report back when a spawn or a move ends.
 * Leaving has two stages: ArrowExited lowers the count of bodies still to go and may start the
 * celebration, while ArrowMovementComplete takes the arrow out of the map and may complete the
 * level. Initialize must come first, since the other methods use the handlers, pool and boosters
 * it sets without checking them. Delayed calls and recolouring run under the level's scope.
 */
#include "puzzle/play/ArrowsController.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/core/Probe.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/GameplayHud.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/pool/ArrowPool.h"
#include "puzzle/board/Collections.h"
#include "puzzle/config/ActiveLevel.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IArrowGridHandler.h"
#include "puzzle/contracts/ICameraHandler.h"
#include "puzzle/contracts/IQuivanController.h"
#include "puzzle/contracts/UIBlockerHandler.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr float LevelCompleteSoundDelay = 0.2f;
constexpr int ArrowsRecoloredPerFrame = 20;

} // namespace

void ArrowsController::Initialize(IArrowGridHandler& grid, IQuivanController& game, ICameraHandler& camera,
                                  const ArrowPrefabsSO& arrowPrefabs) {
    _arrowGridHandler = &grid;
    _gameController = &game;
    _cameraHandler = &camera;
    _configs = &Configs::GameConfigs().ArrowConfigs();
    _arrowPool = ArrowPool::InitPool(GetNode(), arrowPrefabs);
    _sparkParticlesPool.emplace(GetNode().AddChild("Sparks"), _configs->SparkParticle,
                                _configs->SparkParticleMinPoolSize, _configs->SparkParticleMaxPoolSize);
    _boosters.emplace(*this, grid, camera, *_configs);
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
    Systems().AnalyticsSystem().Providers().Subscribe(*this);
}

void ArrowsController::LoadGame() {
    Probe::Mark("level {}", Systems().LevelSystem().ActiveLevelForView());
    // Must come before SpawnLevel: emptying the map also brings the spawning count back to 0, from
    // which the new level's bodies are counted.
    Reset();
    SpawnLevel(ActiveLevel());
    Systems().StreakSystem().SetArrowsHandler(*this);
    // Reset has just ended the theme subscription, so it is made anew here, after the arrows that
    // it recolours are on the board.
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
    Systems().ComboSystem().LevelStart();
}

void ArrowsController::Reset() {
    // Comes first, so that calls the old level still has waiting, such as a spark's return to its
    // pool, do not run against a board being emptied.
    _level.Reset();
    _recolorRoutine.Stop();
    _callToAction.EndLevel();
    _boosters->EndLevel();
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
    _stateSubscription.ClearAll();
    // RemoveArrow erases every id of the arrow, so an iterator kept across the call could be left
    // dangling; begin() is read afresh each time. The loop relies on GetArrowIds naming the id
    // under which the arrow was found.
    while (!_arrowsDict.empty()) {
        RemoveArrow(*_arrowsDict.begin()->second);
    }
    _sparkParticlesPool->Reset();
    _totalArrowsCount = 0;
    _arrowsPathsVisible = false;
    _isAwaitingRevive = false;
    _isAutoExitHeld = false;
}

// Ids are given to bodies, not to records: records of one, two and one bodies take ids 0, then 1
// and 2, then 3, and the total is 4.
void ArrowsController::SpawnLevel(const QuivarnLevelData& level) {
    UIBlockerHandler::AddTag(UIBlockerTag::SpawningArrows);
    // The ids start again from 0, after the last level's, which its arrows' removal has left grown.
    DropGrownArrows();
    const int goldenIndex = PickGoldenArrow(level);
    int nextArrowId = 0;
    for (int index = 0; index < std::ssize(level.Arrows); ++index) {
        // A copy, so that turning the record golden leaves the level's own data as it was.
        ArrowLevelData record = level.Arrows[index];
        if (index == goldenIndex) {
            record.Mechanic.MechanicType = ArrowMechanicType::Golden;
            record.Mechanic.GeneralPurposeCount = _configs->ConvertedGoldenArrowCoinReward;
            record.ArrowType = ArrowType::ThreeD;
        }
        BaseArrow& arrow = _arrowPool->GetArrowByMechanic(record.Mechanic.MechanicType);
        // Returns how many bodies the arrow has; they take the ids from nextArrowId upwards, so
        // the id must not move on before this call.
        const int bodies = arrow.Initialize(record, level.XSize, level.YSize, nextArrowId, *this, *_arrowPool);
        for (int body = 0; body < bodies; ++body) {
            _arrowsDict[nextArrowId] = arrow;
            ++_arrowsDictChanges;
            // The ids rise, so that the spawning ones stay in order.
            _spawningArrows.push_back({nextArrowId++, true, arrow});
            ++_spawningCount;
        }
    }
    // With no body to spawn, no ArrowSpawnCompleted would ever come to lift the tag set above.
    if (_spawningCount == 0) {
        UIBlockerHandler::RemoveTag(UIBlockerTag::SpawningArrows);
    }
    // The first count falls as bodies leave; the total stays, as the upper bound for walks over
    // all ids and as a figure for analytics.
    _arrowsCount = _totalArrowsCount = nextArrowId;
}

int ArrowsController::PickGoldenArrow(const QuivarnLevelData& level) const {
    // The random draw is made only once golden arrows are unlocked. With a conversion chance of
    // 0.25, a draw of 0.3 gives -1 and a draw of 0.2 goes on to pick among the simple arrows.
    if (!Systems().MechanicUnlockSystem().IsMechanicUnlocked(MechanicTypes::GoldenArrow) ||
        Rng().Value() > _configs->SimpleToGoldenArrowConversionChance) {
        return -1;
    }
    return collections::GetRandomIndexOfOfType(level.Arrows, [](const ArrowLevelData& arrow) {
        return arrow.Mechanic.MechanicType == ArrowMechanicType::Simple;
    });
}

void ArrowsController::ArrowSpawnCompleted(int arrowId) {
    // The binary search needs the list in rising order of id. RemoveArrow also calls this method
    // for arrows that finished growing long ago, so an id may be absent or already cleared; the
    // checks let each body lower the count just once.
    const auto found = std::ranges::lower_bound(_spawningArrows, arrowId, {}, &SpawningArrow::Id);
    if (found == _spawningArrows.end() || found->Id != arrowId || !found->IsSpawning) {
        return;
    }
    found->IsSpawning = false;
    if (--_spawningCount == 0) {
        UIBlockerHandler::RemoveTag(UIBlockerTag::SpawningArrows);
    }
}

void ArrowsController::DropGrownArrows() {
    // Keeps the order of those that remain, on which the search in ArrowSpawnCompleted depends.
    std::erase_if(_spawningArrows, [](const SpawningArrow& spawning) { return !spawning.IsSpawning; });
}

void ArrowsController::MoveArrows() {
    StepEach(_movingArrows, &BaseArrow::MoveArrow);
}

void ArrowsController::SpawnArrows() {
    DropGrownArrows();
    _steppedSpawnsCache.assign(_spawningArrows.begin(), _spawningArrows.end());
    // The arrows kept with the ids are the board's under them for as long as none is put on the board or taken off.
    for (const unsigned changes = _arrowsDictChanges; const SpawningArrow& spawning : _steppedSpawnsCache) {
        // The change count is read once, before the walk. After the first insertion or removal,
        // every later id is looked up in the map again, and one that has gone gives null and is
        // skipped.
        if (BaseArrow* arrow = changes == _arrowsDictChanges ? spawning.Arrow.Get() : GetBaseArrow(spawning.Id)) {
            arrow->SpawnArrow();
        }
    }
}

void ArrowsController::UpdateArrows() {
    MoveArrows();
    SpawnArrows();
}

void ArrowsController::StepEach(const std::set<int>& arrowIds, void (BaseArrow::*step)()) {
    // The set passed in is the live one: a step that ends its move through ArrowMovementComplete
    // erases from it, which would invalidate an iterator over it.
    _steppedArrowsCache.assign(arrowIds.begin(), arrowIds.end());
    // The ids come in order, as the board's are kept, so the next one stepped is mostly the board's next: a large
    // board spent more on searching for each than on many a step. A step that puts arrows on or takes them off may
    // have taken away the one last found, which the next search must then not start from.
    auto found = _arrowsDict.cend();
    for (unsigned changes = _arrowsDictChanges; const int id : _steppedArrowsCache) {
        found = changes == _arrowsDictChanges ? FindAfter(found, id) : _arrowsDict.find(id);
        // Read before the step, so that a change made by the step is noticed at the next id.
        changes = _arrowsDictChanges;
        if (BaseArrow* arrow = found == _arrowsDict.end() ? nullptr : found->second.Get()) {
            (arrow->*step)();
        }
    }
}

ArrowsController::ArrowMap::const_iterator ArrowsController::FindAfter(ArrowMap::const_iterator previous,
                                                                       int arrowId) const {
    // Needs an iterator that is still valid, or end(). On a board with ids 3, 4 and 7, looking for
    // 4 after 3 takes one step; looking for 5 after 4 meets 7, falls back to the search and gives
    // end().
    if (previous != _arrowsDict.end() && ++previous != _arrowsDict.end() && previous->first == arrowId) {
        return previous;
    }
    return _arrowsDict.find(arrowId);
}

BaseArrow* ArrowsController::GetBaseArrow(int arrowId) const {
    const auto found = _arrowsDict.find(arrowId);
    return found == _arrowsDict.end() ? nullptr : found->second.Get();
}

std::vector<int> ArrowsController::GetArrowIds(int arrowId) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    return arrow ? arrow->GetArrowIds() : std::vector<int>{};
}

void ArrowsController::ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool /*isTunnelPath*/) {
    _stateSubscription.Notify(&IArrowStateSubscription::OnArrowMoveBegin, arrowId, isWrongMove, penaltyStatus);
    // A right move can clear the way for other arrows, so a pass over them is scheduled; a wrong
    // one leaves the board as it was.
    if (!isWrongMove) {
        ScheduleAutoExit();
    }
    _callToAction.OnMove(isWrongMove);
}

void ArrowsController::ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    // An id no longer on the board must not lower the count a second time.
    if (!GetBaseArrow(arrowId)) {
        return;
    }
    // With two bodies left, the first exit brings the count to 1 and the second to 0, which starts
    // the celebration while the arrow is still in the map and moving.
    if (--_arrowsCount <= 0) {
        CelebrateLevelComplete();
    }
    _arrowGridHandler->ArrowExited(arrowId, headPosition, arrowDirection);
    ActiveGridPaths(false);
    _stateSubscription.Notify(&IArrowStateSubscription::OnArrowExited, arrowId);
}

void ArrowsController::CelebrateLevelComplete() {
    Systems().ComboSystem().LevelComplete();
    _arrowGridHandler->PlayLevelCompleteAnimation();
    _cameraHandler->ZoomOutForLevelComplete();
    // Tied to the level's scope, so that a reset within the 0.2 seconds also drops the sound.
    tween::DelayedCall(_level, LevelCompleteSoundDelay,
                       [] { Systems().SoundSystem().PlaySoundEffect(SoundType::LevelComplete); });
}

void ArrowsController::ArrowMovementComplete(int arrowId, bool success) {
    // Done for failed moves too: while the id stays in the set, IsStepped holds and further taps
    // on the arrow are refused.
    _movingArrows.erase(arrowId);
    BaseArrow* arrow = GetBaseArrow(arrowId);
    // A failed move leaves the arrow on the board, and its OnArrowMoveEnd is sent by
    // WrongMoveCompleted instead.
    if (!success || !arrow) {
        return;
    }
    _stateSubscription.Notify(&IArrowStateSubscription::OnArrowMoveEnd);
    RemoveArrow(*arrow);
    TryToCompleteLevel();
}

// Takes the whole arrow away, whichever of its ids led here. It does not touch the count of bodies
// still to leave, which is the work of ArrowExited.
void ArrowsController::RemoveArrow(BaseArrow& arrow) {
    for (const int id : arrow.GetArrowIds()) {
        _arrowsDict.erase(id);
        ++_arrowsDictChanges;
        _movingArrows.erase(id);
        // A body removed while still growing would otherwise keep the spawning count above 0 and
        // the input tag in place.
        ArrowSpawnCompleted(id);
    }
    // Comes last, once no id leads to the arrow any more, since the pool may hand it out again.
    _arrowPool->ReturnArrow(&arrow);
}

void ArrowsController::RemoveArrowDisruptively(int arrowId, Vec3 headPosition) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    if (!arrow) {
        return;
    }
    // Must precede the removal, as ArrowExited ignores an id that is not on the board.
    ArrowExited(arrowId, headPosition, ArrowDirection::Up);
    RemoveArrow(*arrow);
    TryToCompleteLevel();
}

void ArrowsController::TryToCompleteLevel() {
    // Asks the map rather than the count of bodies, which reaches 0 earlier, so completion waits
    // until the last arrow's move has ended.
    if (AnyArrowLeftOnBoard()) {
        return;
    }
    _callToAction.Reset();
    _boosters->DisarmEraser();
    // Scheduled first, so that it ends with this level even if a module loads the next one at once.
    tween::DelayedCall(_level, Configs::ViewConfigs().LevelCompleteViewDelay, [this] {
        // The tag was added by CheckLastArrow and has kept input blocked since the last arrow
        // left.
        UIBlockerHandler::RemoveTag(UIBlockerTag::LastArrowExited);
        _arrowGridHandler->StopLevelCompleteAnimation();
    });
    Systems().GameSystem().LevelComplete();
}

Vec3 ArrowsController::GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) {
    // There are three outcomes: a blocked path gives the grid's hit position, a clear path gives
    // the head's own position if the arrow can exit or is unknown, and a clear path for an arrow
    // that cannot exit gives the place one step ahead.
    if (!IsPathClear(arrowId, headPosition, arrowDirection)) {
        return _arrowGridHandler->GetHitPosition(arrowId, headPosition, arrowDirection);
    }
    BaseArrow* arrow = GetBaseArrow(arrowId);
    if (!arrow || arrow->CanExit()) {
        return headPosition;
    }
    // The free body of a linked arrow only nudges forward while its partner bumps.
    return _arrowGridHandler->GetAheadPosition(1, headPosition, arrowDirection);
}

void ArrowsController::ArrowMovementObstructed(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    const int hitIndex = _arrowGridHandler->GetHitIndex(arrowId, headPosition, arrowDirection);
    if (hitIndex < 0) {
        return;
    }
    _arrowGridHandler->ArrowHitImpact(hitIndex);
    const int hitArrowId = _arrowGridHandler->GetArrowIdByTileIndex(hitIndex);
    // The impact is shown on the tile in any case; an arrow is told of it only if the tile's id is
    // on the board.
    if (BaseArrow* hitArrow = GetBaseArrow(hitArrowId)) {
        hitArrow->ArrowGotHit(hitArrowId);
    }
}

void ArrowsController::WrongMoveStarted(int arrowId) {
    _gameController->WrongMoveStarted(arrowId);
}

void ArrowsController::WrongMoveCompleted() {
    _stateSubscription.Notify(&IArrowStateSubscription::OnArrowMoveEnd);
    _gameController->WrongMoveCompleted();
}

void ArrowsController::WrongMoveDone() {
    if (IGameplayView* hud = FindGameplayView()) {
        hud->WrongMove();
    }
}

void ArrowsController::LevelFailed(LevelFailReason failReason, int arrowId) {
    _gameController->LevelFailed(failReason, arrowId);
}

void ArrowsController::OnRevived(ReviveType reviveType, int reward) {
    // Cleared before anything else, because IsLevelBeingLost reads it and would hold the next
    // automatic pass again.
    _isAwaitingRevive = false;
    _stateSubscription.Notify(&IArrowStateSubscription::OnRevived, reviveType, reward);
    // Set by RunAutoExitPass when it broke off; the pass starts over from id 0 after the usual
    // delay.
    if (_isAutoExitHeld) {
        ScheduleAutoExit();
    }
}

bool ArrowsController::IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _arrowGridHandler->IsPathClear(arrowId, headPosition, arrowDirection);
}

std::vector<Vec3> ArrowsController::GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _arrowGridHandler->GetPathPoints(arrowId, headPosition, arrowDirection);
}

ArrowTurnQueue ArrowsController::GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _arrowGridHandler->GetArrowPathData(arrowId, headPosition, arrowDirection);
}

std::vector<int> ArrowsController::GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) {
    return _arrowGridHandler->GetAllDependentTunnels(headPosition, arrowDirection);
}

void ArrowsController::PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) {
    _arrowGridHandler->PlayTunnelBupEffect(turnData, tunnelHitPos, isExitSuccess);
}

void ArrowsController::ActiveGridPaths(bool active) {
    _arrowsPathsVisible = active;
    for (const auto& [id, arrow] : _arrowsDict) {
        arrow->ActiveGridPath(active);
    }
}

void ArrowsController::ApplyTheme(ThemeType) {
    StartRecoloring(&BaseArrow::ApplyTheme);
}

void ArrowsController::ApplyColorPalette(ColorPaletteType) {
    StartRecoloring(&BaseArrow::ApplyColorPalette);
}

void ArrowsController::StartRecoloring(void (BaseArrow::*recolor)()) {
    // A run still under way is stopped, so that two never work through the board side by side.
    _recolorRoutine.Stop();
    _recolorRoutine = engine::StartRoutine(_level, RecolorArrows(recolor));
}

Routine ArrowsController::RecolorArrows(void (BaseArrow::*recolor)()) {
    int handled = 0;
    // Goes by id and not along the map, because arrows can leave during the wait for the next
    // frame and an iterator would not survive that.
    for (int id = 0; id < _totalArrowsCount; ++id) {
        BaseArrow* arrow = GetBaseArrow(id);
        if (!arrow) {
            continue;
        }
        (arrow->*recolor)();
        // Counts bodies found, not ids tried: 45 bodies are done as 20, 20 and 5 over three
        // frames. An arrow of several bodies is recoloured once for each.
        if (++handled % ArrowsRecoloredPerFrame == 0) {
            co_await NextFrame();
        }
    }
}

bool ArrowsController::Supports(AnalyticsEventId eventId) {
    return eventId == AnalyticsEventId::LevelFail || eventId == AnalyticsEventId::LevelStep ||
           eventId == AnalyticsEventId::BoosterUsed;
}

void ArrowsController::Populate(AnalyticsEventId eventId, Json& data) {
    data["total_arrows"] = _totalArrowsCount;
    data["remaining_arrows"] = _arrowsCount;
    if (eventId != AnalyticsEventId::BoosterUsed) {
        return;
    }
    data["arrows_before_booster"] = _boosters->ArrowsCountPreBooster();
    // The field is left out altogether when no erased type is recorded.
    if (const auto erasedType = _boosters->ErasedArrowType()) {
        data["erased_arrow_type"] = std::string(NameOf(*erasedType));
    }
}

} // namespace puzzle
