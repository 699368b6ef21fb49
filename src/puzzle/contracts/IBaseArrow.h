/*
 * Gives an arrow's bodies one surface through which to ask their kind about rules, routes, colours
 * and sounds, and to report the stages of a move. One kind may own several bodies, so most calls
 * carry the id of the body concerned. Move reports start with `ArrowMoveBegin`; a bump also
 * reports its obstruction and its return.
 */
#pragma once

#include "Velkit/Sound/SoundType.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowDirection.h"
#include "puzzle/contracts/ArrowErasingData.h"
#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowSoundTypes.h"
#include "puzzle/contracts/ArrowTurns.h"

#include <vector>

namespace engine {
// Used only by reference here, so the declaration is enough.
class ParticleSystem;
}

namespace puzzle {

class Arrow;

/// An arrow kind as its bodies see it.
class IBaseArrow {
public:
    virtual ~IBaseArrow() = default;

    virtual ArrowMechanicType MechanicType() const = 0;
    virtual ArrowBehaviour BehaviourType() const = 0;
    // `ArrowBehaviour::None` stands for an arrow without an add-on.
    virtual void SetBehaviourType(ArrowBehaviour behaviourType) = 0;

    virtual void ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) = 0;
    virtual void ArrowBackToInitialPosition() = 0;
    virtual void ArrowMovementCompleted(int arrowId, bool exitSuccess) = 0;
    virtual Vec3 GetExitTargetPosition(const Arrow& arrow, ArrowDirection arrowDirection) = 0;
    virtual void ArrowExited(int arrowId, ArrowDirection arrowDirection) = 0;
    // The id comes last here, but first in `IsPathClear`.
    virtual Vec3 GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) = 0;
    virtual bool IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual void ArrowSpawnComplete(int arrowId) = 0;
    virtual void ArrowMovementObstructed(int arrowId) = 0;

    virtual std::vector<Vec3> GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    virtual ArrowTurnQueue GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) = 0;
    // Takes no id, because the turns depend on the head and heading alone, whatever arrows lie on
    // the way.
    virtual std::vector<int> GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) = 0;

    virtual bool CanApplyComboTexture() const = 0;
    virtual bool CanApplyHitColor() const = 0;
    virtual bool CanRevertHitToNormalColor() const = 0;
    virtual bool CanRevertWrongMoveColor() const = 0;
    virtual bool WrongMoveBlinkOnce() const = 0;

    virtual void PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) = 0;
    virtual void ActiveGridPath(bool active) = 0;
    virtual SoundType GetSoundType(ArrowSoundTypes arrowSoundType) const = 0;
    // A borrowed particle system goes back through `ReturnSparkParticle`.
    virtual ParticleSystem& GetSparkParticle() = 0;
    virtual void ReturnSparkParticle(ParticleSystem& sparkParticle) = 0;
    // One entry for each eraser stroke, each naming the body id to report back.
    virtual std::vector<ArrowErasingData> GetArrowErasingData() = 0;
    virtual void WrongMoveDone() = 0;
};

} // namespace puzzle
