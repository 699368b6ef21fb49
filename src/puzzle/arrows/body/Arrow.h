#pragma once

#include "engine/tween/Tween.h"
#include "puzzle/arrows/body/ArrowGeometry.h"
#include "puzzle/config/ArrowLevelData.h"
#include "puzzle/contracts/ArrowErasingData.h"
#include "puzzle/contracts/ArrowState.h"
#include "puzzle/contracts/ArrowTurns.h"

namespace engine {
class ParticleSystem;
}

namespace puzzle {

struct ArrowConfigs;
class BaseArrowHead;
class BaseLineRenderer;
class IArrowProp;
class IBaseArrow;

using ArrowProps = std::vector<Ref<IArrowProp>>;

/// The speeds between which a move accelerates, in cells per frame.
struct ArrowSpeedData {
    float StartSpeed = 0;
    float MaxSpeed = 0;
};

/// One drawn body of an arrow. Its kind (`BaseArrow`) decides what happens to it; the body carries that out and
/// reports back. Any report of a completed exit may return the body to its pool before the call comes back.
class Arrow final : public Component {
public:
    /// The parts that the template gives a body.
    void SetViews(BaseLineRenderer& line, BaseLineRenderer& pathLine, Node& headTransform, BaseArrowHead& head);

    // Set-up and drawing (Arrow.cpp)

    /// Throws for a record of fewer than two cells.
    void Initialize(int id, const ArrowLevelData& levelData, int columns, int rows, IBaseArrow& baseArrow,
                    ArrowProps props);
    /// Ends everything that this use of the body started.
    void Reset();
    void AnimateInArrow();
    /// One frame of growing from tail to head.
    void SpawnArrow();
    /// Draws the body through the first `length` positions, or all of them when it is negative.
    void UpdateLinePositions(std::span<const Vec3> positions, int length = -1);
    /// Takes the heading from the last two cells.
    void SetArrowDirection();
    /// Shows or hides the guide line along the way out. A hint keeps its own.
    void ActivePath(bool active);
    void SetActiveHead(bool active);
    void SetActiveBody(bool active);
    void SetActiveArrow(bool active);

    int ArrowId() const { return _arrowId; }
    ArrowType Type() const;
    const ArrowLevelData& ArrowData() const { return _arrowData; }
    ArrowState State() const { return _arrowState; }
    puzzle::ArrowDirection ArrowDirection() const { return _arrowDirection; }
    /// The heading after the last bend of the current move.
    puzzle::ArrowDirection ExitDirection() const { return _exitDirection; }
    const BaseLineRenderer& Line() const { return *_lineRenderer; }
    Node& HeadTransform() const { return *_headTransform; }
    Vec3 HeadOriginalPosition() const { return _initialPositions.back(); }
    Vec3 GetHeadPosition() const;
    Vec3 GetTailPosition() const;
    /// The middle cell, at which effects aim.
    Vec3 GetStrikePosition() const;
    /// The drawn length in whole cells.
    int GetArrowLength() const;

    // Moving (ArrowMotion.cpp)

    /// A tap: slides out when `exit` is set, and bumps otherwise. Ignored while moving.
    void ExitArrow(bool exit);
    /// Slides out, unless it is moving.
    bool TryExitingArrow();
    /// One frame of the current move.
    void MoveArrow();

    bool IsMoving() const { return _arrowMovementState != ArrowMovementState::Idle; }
    bool CanExit() const { return !IsMoving(); }
    bool CanAutoExit() const { return _arrowState == ArrowState::WrongMove && !IsMoving(); }
    bool WillWrongMoveCount() const { return _arrowState != ArrowState::WrongMove; }
    /// Still, or on a bump that will bring it back.
    bool IsOnBoard() const { return !IsMoving() || _recordedSnapshots.has_value(); }

    // Colours and boosters (ArrowFeedback.cpp)

    /// With `isRefresh`, a wrong-move mark that has already blinked away stays away.
    void ChangeState(ArrowState state, bool isRefresh = false);
    void SetHeadColor(Color color);
    void SetBodyColor(Color color);
    void ApplyTheme();
    void ApplyColorPalette();
    /// Another arrow has bumped into this one.
    void ArrowGotHit();

    bool CanShowHint() const;
    void ShowHint();
    bool CanApplyWand() const;
    /// Lights the body up, and sends it out a moment later.
    void ApplyWand();
    bool CanApplyEraser() const;
    void ShowEraserFeedback();
    bool CanBeAshes() const;

    // Erasing (ArrowErasing.cpp)

    /// The stroke of an eraser that starts at one end.
    ArrowErasingData GetArrowEraseData(ArrowErasingPoint erasingPoint) const;
    /// A duration above 0 replaces the one that follows from the body's length.
    void Erase(ArrowErasingPoint erasingPoint, Action onComplete, bool playSound = true, bool stopSound = true,
               float overriddenDuration = 0);
    /// Burns the body from its tail, and then reports a completed exit.
    void EraseWithSparkParticle(Action onComplete);

private:
    void ResetArrowState();
    void PlaceCells();
    void SetSpawnDuration();
    void CompleteSpawn();
    void DrawDefaultPath();
    void SetHeadYaw(float degrees);
    void TurnHeadAlong(std::span<const Vec3> points);
    void UpdatePropTransform(IArrowProp& prop);
    bool IsPathClear() const;

    void BeginMove(bool isWrongMove);
    void FillTurnQueue();
    void PlayMoveSound() const;
    static void PlayLightImpact();
    void StartExit();
    void StartBump();
    void SetSpeedRange(ArrowSpeedData speeds);
    void StartMove(Vec3 target, bool returnAfter);
    void CacheFullTilePath();
    void MoveForward();
    void Accelerate();
    void FollowTunnel();
    void TurnBack();
    void MoveBackward();
    void TargetReached();
    bool IsTargetReached(Vec3 current, Vec3 target) const;
    bool HasExitScreen() const;

    struct Swell {
        float Width;
        Vec3 HeadSize;
        float OutDuration;
        float InDuration;
    };

    Color ColorOf(ArrowState state) const;
    void SetColor(Color color);
    void SetWidth(float width);
    void ChangeArrowColor();
    void WrongMoveDone();
    void HighlightForBooster(ArrowState state);
    Tween PlaySwell(const Swell& swell);
    void ArrowBupEffect();
    void ResetBupEffect();
    void SetBoosterMaterial();
    void SetDefaultMaterial();

    float CalculateEraseDuration(std::span<const Vec3> points) const;
    void EraseAnimation(ArrowErasingPoint erasingPoint, std::vector<Vec3> points, float duration, Action onComplete);
    void RunSpark(const std::vector<Vec3>& points, float duration);
    void ReleaseSpark();

    // What a growing body reads in each frame, side by side, so that a board of them growing at once reads few
    // lines of memory for each.
    Ref<BaseLineRenderer> _lineRenderer;
    Ref<Node> _headTransform;
    const ArrowConfigs* _configs = nullptr;
    ArrowState _arrowState = ArrowState::Normal;
    bool _isInitialized = false;
    bool _isPropActive = false;
    /// What the head's and the line's nodes were last set to.
    bool _isHeadActive = true;
    bool _isBodyActive = true;
    float _spawnProgress = 0;
    float _spawnDuration = 0;
    std::optional<float> _headYaw;
    ArrowProps _props;
    // The body's points, tail first: its cells, its drawn corners, and those corners rounded.
    std::vector<Vec3> _initialPositions;
    std::vector<Vec3> _rawLinePositions;
    ArrowGeometry::RoundedLine _roundedLine;
    std::vector<Vec3> _visiblePoints;

    Ref<BaseLineRenderer> _pathLine;
    Ref<BaseArrowHead> _arrowHead;
    /// Owns every tween and delay of one use of the body, so that none reaches the next level's arrow.
    Scope _use;
    Ref<IBaseArrow> _baseArrow;
    ArrowLevelData _arrowData;
    int _arrowId = -1;
    int _columns = 0;
    int _rows = 0;
    puzzle::ArrowDirection _arrowDirection = puzzle::ArrowDirection::Left;

    /// Samples one frame's travel apart, so that shifting them by one moves the body by one frame.
    std::vector<Vec3> _tilePositions;
    /// The frames of a bump's approach, to be played backwards. Absent during an exit.
    std::optional<std::vector<std::vector<Vec3>>> _recordedSnapshots;
    int _returnIndex = 0;
    ArrowMovementState _arrowMovementState = ArrowMovementState::Idle;
    puzzle::ArrowDirection _exitDirection = puzzle::ArrowDirection::Left;
    Vec3 _head{0};
    Vec3 _target{0};
    Vec3 _moveDirection{0};
    ArrowSpeedData _speedData;
    float _speed = 1;
    float _accelTime = 0;
    ArrowTurnQueue _turnQueue;
    bool _willFollowTunnelPath = false;
    bool _isExitingSuccessfully = false;

    float _defaultLineWidth = 0;
    Vec3 _defaultHeadSize{1};
    Tween _bupSequence;
    Tween _arrowHitSequence;
    Tween _colorSequence;
    Tween _revertingColorSequence;
    Ref<ParticleSystem> _spark;
    bool _holdsEraserSound = false;
};

} // namespace puzzle
