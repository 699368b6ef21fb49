// An arrow's two moves: the exit, and the bump that returns. In both the body follows its head like a snake.

#include "puzzle/arrows/body/Arrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/render/Camera.h"
#include "puzzle/arrows/body/ArrowExtensions.h"
#include "puzzle/arrows/body/ArrowGeometry.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IBaseArrow.h"

namespace puzzle {

// With `exit` false the arrow bumps and comes back. `BeginMove` must come before either start, as
// `StartMove` reads the turns it queues. A call during a move is ignored.
void Arrow::ExitArrow(bool exit) {
    if (IsMoving()) {
        return;
    }
    BeginMove(!exit);
    ResetBupEffect();
    PlayLightImpact();
    PlayMoveSound();
    if (exit) {
        ChangeArrowColor();
        StartExit();
    } else {
        StartBump();
    }
}

// Tells the caller whether the exit began; false means the arrow was already moving and nothing
// was changed.
bool Arrow::TryExitingArrow() {
    if (IsMoving()) {
        return false;
    }
    BeginMove(false);
    PlayMoveSound();
    PlayLightImpact();
    ChangeArrowColor();
    StartExit();
    return true;
}

// Advances the move by one step for each call. In any state but Forward and Backward it does
// nothing.
void Arrow::MoveArrow() {
    if (_arrowMovementState == ArrowMovementState::Forward) {
        MoveForward();
    } else if (_arrowMovementState == ArrowMovementState::Backward) {
        MoveBackward();
    }
}

// The queue is filled first because the last argument reports whether the path has turns.
void Arrow::BeginMove(bool isWrongMove) {
    FillTurnQueue();
    _baseArrow->ArrowMoveBegin(_arrowId, isWrongMove, WillWrongMoveCount(), !_turnQueue.empty());
}

void Arrow::FillTurnQueue() {
    _turnQueue = _baseArrow->GetArrowPathData(_arrowId, GetHeadPosition(), _arrowDirection);
}

void Arrow::PlayMoveSound() const {
    Systems().SoundSystem().PlayMultiSoundEffect(_baseArrow->GetSoundType(ArrowSoundTypes::Move));
}

void Arrow::PlayLightImpact() {
    Systems().HapticSystem().PlayImpact(HapticImpact::Light);
}

// The speed range is set before the move, since it resamples the body and `StartMove` takes the
// head from those samples. `ArrowExited` is announced here, at the start; the arrival is reported
// later by `TargetReached`.
void Arrow::StartExit() {
    SetSpeedRange({_configs->StartSpeed, _configs->MaxSpeed});
    _isExitingSuccessfully = true;
    StartMove(_baseArrow->GetExitTargetPosition(*this, _arrowDirection), false);
    _baseArrow->ArrowExited(_arrowId, _arrowDirection);
}

void Arrow::StartBump() {
    SetSpeedRange({_configs->ReverseStartSpeed, _configs->ReverseMaxSpeed});
    StartMove(_baseArrow->GetHitPosition(GetHeadPosition(), _arrowDirection, _arrowId), true);
}

void Arrow::SetSpeedRange(ArrowSpeedData speeds) {
    _speedData = speeds;
    _speed = speeds.StartSpeed;
    CacheFullTilePath();
}

void Arrow::StartMove(Vec3 target, bool returnAfter) {
    _arrowMovementState = ArrowMovementState::Forward;
    // Whether snapshots exist is also the flag that tells a bump from an exit: `MoveForward`
    // records into them and turns back at the target only if they are there.
    _recordedSnapshots.reset();
    if (returnAfter) {
        _recordedSnapshots.emplace();
    }
    _target = target;
    _head = _tilePositions.back();
    // Rounded to an exact axis, or the head would drift off the target's line and never reach it.
    _moveDirection = Normalized(glm::roundEven(Normalized(_head - _tilePositions.at(_tilePositions.size() - 2))));
    _accelTime = 0;
    _exitDirection = _arrowDirection;

    // A linked body that only bumps because its partner is blocked goes one cell ahead, and never round a bend.
    const bool onlyNudges = returnAfter && IsPathClear();
    _willFollowTunnelPath = !onlyNudges && !_turnQueue.empty();
    if (!_willFollowTunnelPath) {
        return;
    }
    const ArrowTurns& lastTurn = _turnQueue.back();
    // Arrival is judged along the direction of the last turn, not the one the arrow sets out in.
    // An exit also gets a new target beyond that turn; a bump keeps its hit position.
    _exitDirection = ArrowUtility::GetArrowDirection(GridUtility::ToCell(lastTurn.NewDirection));
    if (!returnAfter) {
        _target = ArrowExtensions::GetExitTargetPosition(lastTurn.TurnPosition, _exitDirection, _rows, _columns,
                                                         _configs->ExitTargetOffset + GetArrowLength());
    }
}

void Arrow::CacheFullTilePath() {
    ArrowGeometry::Resample(_rawLinePositions, _speed, _tilePositions);
}

void Arrow::MoveForward() {
    // Arrival is handled on the call after the one that put the head on the target, so the final
    // pose is drawn and, in a bump, recorded first.
    if (IsTargetReached(_head, _target)) {
        if (_recordedSnapshots) {
            TurnBack();
        } else {
            TargetReached();
        }
        return;
    }
    Accelerate();
    if (_willFollowTunnelPath && !_turnQueue.empty()) {
        FollowTunnel();
    }
    _head += _moveDirection * _speed;
    // A step that goes too far is pulled back: heading right from 4.8 at speed 0.5 towards 5, the
    // head would reach 5.3 and is set to 5.
    if (IsTargetReached(_head, _target)) {
        _head.x = _target.x;
        _head.z = _target.z;
    }
    TurnHeadAlong(_tilePositions);

    // Every sample takes the place of the one ahead of it.
    _tilePositions.erase(_tilePositions.begin());
    _tilePositions.push_back(_head);
    UpdateLinePositions(_tilePositions);
    if (_recordedSnapshots) {
        _recordedSnapshots->push_back(_tilePositions);
    }
    // The speed has changed in this step, so the body is resampled for the next one. The snapshot
    // above is taken before that, as the pose that was drawn.
    CacheFullTilePath();
}

void Arrow::Accelerate() {
    _accelTime += Time::Delta() * _configs->AccelerationSpeed;
    // With no acceleration time the ramp is 1 from the start, which gives the top speed and avoids
    // dividing by zero.
    const float ramp = _configs->AccelerationTime > 0 ? _accelTime / _configs->AccelerationTime : 1;
    _speed = Lerp(_speedData.StartSpeed, _speedData.MaxSpeed, ramp);
    // The combo multiplier applies only until the tail has left the view.
    if (!HasExitScreen()) {
        _speed *= _configs->GetComboMultiplier();
    }
}

// The caller makes sure that a turn is queued. Within the threshold the head is set exactly on the
// turn and takes its new direction, and the last sample moves with it so that the corner stays a
// point of the body.
void Arrow::FollowTunnel() {
    const ArrowTurns turn = _turnQueue.front();
    if (glm::distance(_head, turn.TurnPosition) <= _configs->TurnDistanceThreshold) {
        _baseArrow->PlayTunnelBupEffect(turn, _head, _isExitingSuccessfully);
        _head = turn.TurnPosition;
        _moveDirection = turn.NewDirection;
        _turnQueue.pop_front();
        _tilePositions.back() = _head;
        UpdateLinePositions(_tilePositions);
    }
    // Shortens the step so that the head lands on the next turn instead of passing it: with 0.3
    // left, a speed of 0.5 becomes 0.3.
    if (!_turnQueue.empty()) {
        _speed = std::min(_speed, glm::distance(_head, _turnQueue.front().TurnPosition));
    }
}

void Arrow::TurnBack() {
    _accelTime = 0;
    _arrowMovementState = ArrowMovementState::Backward;
    _returnIndex = static_cast<int>(_recordedSnapshots->size()) - 1;
    _baseArrow->ArrowMovementObstructed(_arrowId);
    Systems().SoundSystem().PlaySoundEffect(_baseArrow->GetSoundType(ArrowSoundTypes::WrongMove));
    PlayLightImpact();
    WrongMoveDone();
}

// Replays the snapshots from the newest to the oldest, one a call, so the return takes the same
// steps as the way out. After three snapshots (2, 1, 0) the fourth call restores the initial line,
// which was never recorded, and ends the move.
void Arrow::MoveBackward() {
    if (_returnIndex >= 0) {
        TurnHeadAlong(_tilePositions);
        _tilePositions = _recordedSnapshots->at(_returnIndex--);
        UpdateLinePositions(_tilePositions);
        return;
    }
    UpdateLinePositions(_initialPositions);
    CacheFullTilePath();
    _arrowMovementState = ArrowMovementState::Idle;
    _recordedSnapshots->clear();
    _baseArrow->ArrowMovementCompleted(_arrowId, false);
    _baseArrow->ArrowBackToInitialPosition();
}

void Arrow::TargetReached() {
    ResetArrowState();
    _baseArrow->ArrowMovementCompleted(_arrowId, true);
}

// Passing the target counts as reaching it, but only on the target's own line. Without the check
// across, a head still short of its last turn could count as arrived while on another row or
// column.
bool Arrow::IsTargetReached(Vec3 current, Vec3 target) const {
    switch (_exitDirection) {
    case puzzle::ArrowDirection::Left:
        return current.x <= target.x && Approximately(current.z, target.z);
    case puzzle::ArrowDirection::Right:
        return current.x >= target.x && Approximately(current.z, target.z);
    case puzzle::ArrowDirection::Up:
        return current.z >= target.z && Approximately(current.x, target.x);
    case puzzle::ArrowDirection::Down:
        return current.z <= target.z && Approximately(current.x, target.x);
    }
    return false;
}

// The tail decides, so a body whose head alone is out of view still counts as on screen. A tail
// behind the camera, or no camera, gives false.
bool Arrow::HasExitScreen() const {
    const Camera* camera = Systems().CameraSystem().Camera();
    if (!camera) {
        return false;
    }
    const Vec3 tail = camera->WorldToViewport(GetTailPosition());
    return tail.z > 0 && !Rect{{0, 0}, {1, 1}}.Contains(Vec2(tail));
}

} // namespace puzzle
