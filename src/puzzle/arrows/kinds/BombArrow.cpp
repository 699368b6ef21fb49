/*
 * Counts down as arrows are tapped out and fails the level when nothing is left. The count lives
 * in the bomb prop, which GetProps fills from the level record, so SetBombProp must run before
 * Initialize. InitArrow subscribes to the handler's state events, which bring the taps, moves and
 * revivals. The arrow's own valid move, its exit or Reset ends that subscription.
 */
#include "puzzle/arrows/kinds/BombArrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "puzzle/arrows/props/BombProp.h"
#include "puzzle/contracts/IArrowHandler.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/render/camera/CameraUtility.h"

namespace puzzle {

void BombArrow::SetBombProp(BombProp& bombProp, const ArrowPropsConfigSO& propsConfig) {
    _bombProp = bombProp;
    _propsConfig = &propsConfig;
}

void BombArrow::InitArrow(int nextArrowId, IArrowPool& arrowPool) {
    BasicArrow::InitArrow(nextArrowId, arrowPool);
    _ArrowHandler->StateSubscription().Subscribe(*this);
}

ArrowProps BombArrow::GetProps(int arrowId, int arrowIndex) {
    _bombProp->Initialize(*_propsConfig, {.Moves = _ArrowLevelData.Mechanic.GeneralPurposeCount});
    return {_bombProp};
}

void BombArrow::Reset(IArrowPool& arrowPool) {
    // Must precede the base Reset, which clears the handler that unsubscribing needs.
    StopCounting();
    _bombProp->FinishAnimations();
    BasicArrow::Reset(arrowPool);
}

int BombArrow::MovesLeft() const {
    return _bombProp->Data().Moves;
}

bool BombArrow::IsGoingToBlast() const {
    return MovesLeft() == 1 && IsOnBoard();
}

bool BombArrow::IsVisibleInCameraView() const {
    const Camera* camera = Systems().CameraSystem().Camera();
    const ArrowPropsConfigSO& margins = *_propsConfig;
    // GetPropPosition ignores its id in this class, so -1 will do.
    return CameraUtility::IsInCameraViewportGivenAbsoluteOffset(
        camera, GetPropPosition(-1), margins.leftOffset, margins.rightOffset, margins.bottomOffet, margins.topOffset);
}

Vec3 BombArrow::GetPropPosition(int arrowId) const {
    return _bombProp->GetNode().Position();
}

void BombArrow::ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) {
    BasicArrow::ArrowMoveBegin(arrowId, isWrongMove, penaltyStatus, isTunnelPath);
    if (isTunnelPath) {
        // The bomb is wider than a tunnel.
        _bombProp->AnimateOut(true);
    }
}

void BombArrow::ArrowMovementCompleted(int arrowId, bool exitSuccess) {
    if (!exitSuccess) {
        // Runs after any failed move, whether or not a tunnel had hidden the bomb.
        _bombProp->AnimateIn(false);
    }
    BasicArrow::ArrowMovementCompleted(arrowId, exitSuccess);
}

void BombArrow::OnArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus) {
    // A bump of its own leaves the count running.
    if (!isWrongMove && HasArrow(arrowId)) {
        StopCounting();
    }
}

void BombArrow::OnArrowExited(int arrowId) {
    if (HasArrow(arrowId)) {
        StopCounting();
    }
}

void BombArrow::StopCounting() {
    if (_ArrowHandler) {
        _ArrowHandler->StateSubscription().UnSubscribe(*this);
    }
}

void BombArrow::OnInputStarted(bool isSuccessful) {
    // The count is read after the deduction. From 3, two successful inputs leave 1, where
    // IsGoingToBlast turns true, and the third leaves 0 and sets off the blast.
    if (isSuccessful && _bombProp->TryDeductMove() && MovesLeft() <= 0) {
        Blast();
    }
}

void BombArrow::Blast() {
    UIBlockerHandler::AddTag(UIBlockerTag::BombBlast);
    // The wait belongs to the level and not to this arrow: the blocker must be lifted even if the arrow goes first.
    _bombProp->Blast(_ArrowHandler->LevelScope(), [handler = _ArrowHandler, arrowId = OnlyBody().ArrowId()] {
        // The blocker is lifted last, so it is still up while the failure is being reported.
        handler->LevelFailed(LevelFailReason::BombDepleted, arrowId);
        UIBlockerHandler::RemoveTag(UIBlockerTag::BombBlast);
    });
}

void BombArrow::OnRevived(ReviveType reviveType, int reward) {
    if (reviveType != ReviveType::BombDepleted) {
        return;
    }
    UIBlockerHandler::AddTag(UIBlockerTag::RevivedOnBombBlast);
    // The reward is added to what is left: 0 and 5 make 5. Adding as doubles keeps the sum from
    // overflowing an int before it is truncated.
    const BombPropData revived{.Moves = TruncateToInt(static_cast<double>(MovesLeft()) + reward)};
    _bombProp->UpdateData(revived, [] { UIBlockerHandler::RemoveTag(UIBlockerTag::RevivedOnBombBlast); });
}

} // namespace puzzle
