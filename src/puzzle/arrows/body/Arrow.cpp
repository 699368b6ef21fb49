/*
 * Sets a body up from its level record, grows it onto the board and keeps its line, head and props
 * in step. Initialize needs the parts from SetViews; it stores the cells tail first and enters the
 * Spawning state. SpawnArrow then draws a longer part of them in each frame until CompleteSpawn
 * reports to the kind. The body shapes drawn here go through UpdateLinePositions, which simplifies
 * and rounds the points, hands them to the line and moves the head to the last one.
 */
#include "puzzle/arrows/body/Arrow.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Sound/SoundSystem.h"
#include "puzzle/arrows/body/ArrowGeometry.h"
#include "puzzle/arrows/props/ArrowPropPlacement.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IBaseArrow.h"
#include "puzzle/render/arrows/BaseArrowHead.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {
namespace {

/// A growing body shorter than this is all under its head, and too short for a pipe to be built along it.
constexpr float ShortestVisibleBody = 0.32f;

} // namespace

void Arrow::SetViews(BaseLineRenderer& line, BaseLineRenderer& pathLine, Node& headTransform, BaseArrowHead& head) {
    _lineRenderer = line;
    // The rounded line counts what it keeps of the lines the last one was given.
    _roundedLine.Clear();
    _pathLine = pathLine;
    _headTransform = headTransform;
    _arrowHead = head;
    _isHeadActive = headTransform.IsActive();
    _isBodyActive = line.GetNode().IsActive();
}

void Arrow::Initialize(int id, const ArrowLevelData& levelData, int columns, int rows, IBaseArrow& baseArrow,
                       ArrowProps props) {
    // Two cells are the least that give a heading: SetArrowDirection reads the last two, and
    // SpawnArrow grows over the gaps between cells, of which a single cell has none.
    if (levelData.Indices.size() < 2) {
        throw ArgumentError(fmt::format("Arrow {} has fewer than two cells.", id));
    }
    _arrowId = id;
    _arrowData = levelData;
    _columns = columns;
    _rows = rows;
    _configs = &Configs::GameConfigs().ArrowConfigs();
    _baseArrow = baseArrow;
    _props = std::move(props);
    _arrowDirection = levelData.Direction;

    for (const auto& line : {_lineRenderer, _pathLine}) {
        line->Initialize(baseArrow.MechanicType(), baseArrow.BehaviourType());
        line->ApplyRendererSettings();
    }
    _pathLine->SetColor(_configs->GetPathColor());
    _arrowHead->Initialize(baseArrow.MechanicType(), baseArrow.BehaviourType());
    _defaultLineWidth = _lineRenderer->StartWidth();
    _defaultHeadSize = _headTransform->LocalScale();

    ResetArrowState();
    // The cells are placed before the path is drawn, as DrawDefaultPath starts from the head
    // position that it reads off the line. Props are not placed yet, since _isInitialized is still
    // false on a body that is new or was Reset.
    PlaceCells();
    DrawDefaultPath();
    SetHeadYaw(static_cast<float>(ArrowUtility::GetHeadRotation(_arrowDirection)));
    SetActiveArrow(true);
    SetSpawnDuration();
    // ResetArrowState has left the state Normal, so this has to follow it; SpawnArrow does nothing
    // in a state other than Spawning.
    AnimateInArrow();
    _isInitialized = true;
    _isPropActive = false;
}

void Arrow::Reset() {
    // Tweens end first, so that none still moves the spark when it goes back. Their completions
    // can then no longer return the spark or stop the eraser sound, so both are done below.
    _use.Reset();
    if (!_isInitialized) {
        return;
    }
    ReleaseSpark();
    if (std::exchange(_holdsEraserSound, false)) {
        Systems().SoundSystem().StopSoundEffect(SoundType::Eraser);
    }
    ResetArrowState();
    SetActiveArrow(true);
    _props.clear();
    _isInitialized = false;
    _isPropActive = false;
    _isExitingSuccessfully = false;
}

void Arrow::ResetArrowState() {
    ResetBupEffect();
    GetNode().SetActive(true);
    _tilePositions.clear();
    _visiblePoints.clear();
    _recordedSnapshots.reset();
    _spawnProgress = 0;
    _arrowMovementState = ArrowMovementState::Idle;
    _lineRenderer->SetMaterialByType(_baseArrow->MechanicType(), _baseArrow->BehaviourType());
    ChangeState(ArrowState::Normal);
    _pathLine->SetActive(false);
}

void Arrow::PlaceCells() {
    _initialPositions.clear();
    // The record lists the head first and is read backwards: indices 7, 6, 5 become the positions
    // of 5, 6, 7, with the head at back().
    for (auto index = _arrowData.Indices.rbegin(); index != _arrowData.Indices.rend(); ++index) {
        _initialPositions.push_back(GridUtility::GetGridTilePosition(*index, _columns).At(GridUtility::PieceHeight));
    }
    UpdateLinePositions(_initialPositions);
}

void Arrow::SetArrowDirection() {
    _arrowDirection = ArrowUtility::GetArrowDirection(_initialPositions.back() - _initialPositions.end()[-2]);
}

void Arrow::SetSpawnDuration() {
    const ArrowConfigs& configs = *_configs;
    const auto cells = static_cast<float>(_initialPositions.size());
    // The two clamps meet at SpawnDurationMin, so shortest cannot exceed longest. With 0.05 and
    // 0.1 per cell and limits of 0.3 and 0.8, four cells draw from 0.2 to 0.4, and ten cells from
    // 0.3 to 0.8.
    const float shortest = Clamp(configs.SpawnDurationMinPerCell * cells, 0.0f, configs.SpawnDurationMin);
    const float longest =
        Clamp(configs.SpawnDurationMaxPerCell * cells, configs.SpawnDurationMin, configs.SpawnDurationMax);
    _spawnDuration = Rng().Range(shortest, longest);
}

void Arrow::AnimateInArrow() {
    ChangeState(ArrowState::Spawning);
}

void Arrow::SpawnArrow() {
    if (_arrowState != ArrowState::Spawning) {
        return;
    }
    _spawnProgress = _spawnDuration > 0 ? Clamp01(_spawnProgress + Time::Delta() / _spawnDuration) : 1;
    SetActiveHead(true);
    // Progress times the gaps between cells is the grown length: five cells span 4 units, so the
    // body shows once progress passes 0.08, and until then the head stands alone.
    SetActiveBody(_spawnProgress * static_cast<float>(_initialPositions.size() - 1) > ShortestVisibleBody);
    if (_spawnProgress >= 1) {
        CompleteSpawn();
        return;
    }
    ArrowGeometry::Grow(_initialPositions, _spawnProgress, _visiblePoints);
    UpdateLinePositions(_visiblePoints);
    TurnHeadAlong(_visiblePoints);
}

void Arrow::CompleteSpawn() {
    ChangeState(ArrowState::Normal);
    _visiblePoints.clear();
    // The last frame draws the cells themselves and turns the head by the stored direction, so the
    // resting shape does not depend on where growth stopped.
    UpdateLinePositions(_initialPositions);
    SetHeadYaw(static_cast<float>(ArrowUtility::GetHeadRotation(_arrowDirection)));
    _baseArrow->ArrowSpawnComplete(_arrowId);
    for (const auto& prop : _props) {
        prop->AnimateIn(false);
    }
}

void Arrow::UpdateLinePositions(std::span<const Vec3> positions, int length) {
    // A length of 0 leaves no positions, and the body then keeps its last shape; a length beyond
    // the end draws them all.
    if (length >= 0 && length < std::ssize(positions)) {
        positions = positions.first(length);
    }
    if (positions.empty()) {
        return;
    }
    BaseLineRenderer& line = *_lineRenderer;
    // The line is given only its last shape, so that an unchanged body keeps its triangles.
    const std::size_t same = line.Simplify(positions, _configs->SimplificationTolerance, _rawLinePositions);

    const ArrowGeometry::CornerRounding rounding{_configs->CornerRoundRadius, _configs->CornerRoundSegments,
                                                 _configs->CornerRoundSegmentLength};
    std::span<const Vec3> shape = _rawLinePositions;
    std::size_t leadingAsBefore = 0;
    if (rounding.Radius > 0 && rounding.LeastSegments > 0) {
        shape = _roundedLine.Build(_rawLinePositions, same, rounding);
        // Every rounded line is given to the line, so the points it kept are those the line was last given here.
        leadingAsBefore = _roundedLine.LeadingAsBefore();
    } else {
        // The points left unrounded would not be the ones the rounded line counts from.
        _roundedLine.Clear();
    }
    // At no tolerance the line keeps the points as given, so its head is the shape's last point.
    line.SetPositionsLeadingAsBefore(shape, leadingAsBefore);

    // A body and its parents lie at the origin, so this is the world position at a fraction of the cost.
    _headTransform->SetLocalPosition(shape.back());
    if (shape.size() >= 2) {
        for (const auto& prop : _props) {
            UpdatePropTransform(*prop);
        }
    }
}

void Arrow::UpdatePropTransform(IArrowProp& prop) {
    if (!prop.Parent() || !prop.Config() || !_isInitialized) {
        return;
    }
    const auto length = static_cast<float>(GetArrowLength());
    if (!_isPropActive) {
        // GetArrowLength drops the fraction: with VisibleAfterUnits at 2, a body of 2.9 counts as
        // 2 and is still too short, while one of 3 is long enough. Once set, the flag stays when
        // the body shortens.
        _isPropActive = prop.Config()->VisibleAfterUnits < length;
        prop.SetActive(_isPropActive);
    }
    if (_isPropActive) {
        PlaceProp(*prop.Parent(), *prop.Config(), _lineRenderer->GetPositions(), length);
    }
}

void Arrow::SetHeadYaw(float degrees) {
    // _headYaw is empty until the first call, which therefore writes to the node; a later call
    // with the same angle is skipped.
    if (std::exchange(_headYaw, degrees) != degrees) {
        _headTransform->SetEuler({0, degrees, 0});
    }
}

void Arrow::TurnHeadAlong(std::span<const Vec3> points) {
    if (points.size() >= 2 && points.back() != points.end()[-2]) {
        SetHeadYaw(ArrowGeometry::HeadYaw(points.end()[-2], points.back()));
    }
}

void Arrow::DrawDefaultPath() {
    std::array ends{GetHeadPosition(), _baseArrow->GetExitTargetPosition(*this, _arrowDirection)};
    for (Vec3& end : ends) {
        end.y = _configs->ArrowPathYPosition;
    }
    _pathLine->SetPositions(ends, _configs->SimplificationTolerance);
}

void Arrow::ActivePath(bool active) {
    // Showing is refused while moving. Hiding is refused only for a hint at rest, so a hinted
    // arrow that has started to move still loses its line.
    const bool isIgnored = active ? IsMoving() : !IsMoving() && _arrowState == ArrowState::Hint;
    if (isIgnored) {
        return;
    }
    _pathLine->SetActive(active);
    if (active) {
        const Vec3 head = GetHeadPosition();
        std::vector<Vec3> points = _baseArrow->GetPathPoints(_arrowId, head, _arrowDirection);
        points.insert(points.begin(), {head.x, _configs->ArrowPathYPosition, head.z});
        _pathLine->SetPositions(points, _configs->SimplificationTolerance);
    }
}

// Only the body turns its head and its line on and off, and a growing one asks for both in every frame: the flags it
// keeps spare a board of them a line of memory from each node.
void Arrow::SetActiveHead(bool active) {
    if (std::exchange(_isHeadActive, active) != active) {
        _headTransform->SetActive(active);
    }
}

void Arrow::SetActiveBody(bool active) {
    if (std::exchange(_isBodyActive, active) != active) {
        _lineRenderer->SetActive(active);
    }
}

void Arrow::SetActiveArrow(bool active) {
    SetActiveHead(active);
    SetActiveBody(active);
}

ArrowType Arrow::Type() const {
    return _lineRenderer->Type();
}

Vec3 Arrow::GetHeadPosition() const {
    return _lineRenderer->GetPosition(_lineRenderer->PositionsCount() - 1);
}

Vec3 Arrow::GetTailPosition() const {
    return _lineRenderer->GetPosition(0);
}

Vec3 Arrow::GetStrikePosition() const {
    // Taken from the resting cells, not the drawn line. With an even count it is the one nearer
    // the tail, so four cells give index 1.
    return _initialPositions[(_initialPositions.size() - 1) / 2];
}

int Arrow::GetArrowLength() const {
    return TruncateToInt(ArrowGeometry::TotalLength(_lineRenderer->GetPositions()));
}

bool Arrow::IsPathClear() const {
    return _baseArrow->IsPathClear(_arrowId, GetHeadPosition(), _arrowDirection);
}

} // namespace puzzle
