#pragma once

#include "Velkit/StateSubscription/StateSubscription.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowTurns.h"
#include "puzzle/contracts/IArrowStateSubscription.h"
#include "puzzle/contracts/LevelFailReason.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace puzzle {

/// The arrows controller as the arrows and the zap power-up see it. A call with an id that is not
/// on the board does nothing.
class IArrowHandler {
public:
    virtual ~IArrowHandler() = default;

    virtual velkit::StateSubscription<IArrowStateSubscription>& StateSubscription() = 0;
    /// Owns work that must end with the level: the next level uses the same ids for other arrows.
    virtual Object& LevelScope() = 0;

    /// Reported once for each body, when it starts to leave or to be erased.
    virtual void ArrowExited(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    /// Where a bump from this head turns back.
    virtual Vec3 GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) = 0;
    virtual void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) = 0;
    /// After a successful move the arrow is back in its pool by the time this returns.
    virtual void ArrowMovementComplete(int arrowId, bool success) = 0;
    /// A bump that costs a star has begun.
    virtual void WrongMoveStarted(int arrowId) = 0;
    /// A bumped arrow is back in place.
    virtual void WrongMoveCompleted() = 0;
    /// A bump has reached whatever blocks it.
    virtual void ArrowMovementObstructed(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual void ArrowSpawnCompleted(int arrowId) = 0;
    virtual void LevelFailed(LevelFailReason failReason, int arrowId) = 0;
    virtual bool AnyArrowLeftOnBoard() = 0;

    virtual std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) = 0;

    /// Up to `ashArrowsCount` arrows that may be burnt, chosen at random.
    virtual std::vector<int> GetAshArrowIds(int ashArrowsCount) = 0;
    virtual ParticleSystem& GetSparkParticle() = 0;
    virtual void ReturnSparkParticle(ParticleSystem& sparkParticle) = 0;
    /// Up to `count` arrows that accept the behaviour, chosen at random.
    virtual std::vector<int> GetArrowsIdsForBehaviour(ArrowBehaviour type, int count) = 0;
    virtual Vec3 GetArrowStrikePosition(int arrowId) = 0;
    virtual void AddZapBehaviourToArrow(int arrowId) = 0;
    /// Claims an arrow for a booster: it stays drawn, but frees its cells and takes no other booster.
    virtual void ForceRemoveFromGrid(int arrowId) = 0;
    virtual std::vector<int> GetArrowIds(int arrowId) = 0;
    virtual Vec3 GetArrowTailPosition(int arrowId) = 0;
    virtual void ConvertArrowToAsh(int arrowId) = 0;
    /// Asks the HUD for its wrong-move flash.
    virtual void WrongMoveDone() = 0;
};

} // namespace puzzle
