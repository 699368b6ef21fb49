/*
 * Carries one arrow through a level: it takes bodies from a pool, lets them leave only if every
 * one of them can, and passes their reports and questions on to the board's handler. SetParts
 * comes first, then Initialize, and Reset gives the bodies back and drops the handler. The derived
 * kinds supply the bodies in InitArrow and the frame step in MoveArrow. They also share the flag
 * isValidMove, which ArrowMoveBegin sets and which ArrowMovementCompleted or Reset clears.
 */
#include "puzzle/arrows/kinds/BaseArrow.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/arrows/body/ArrowExtensions.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/IArrowHandler.h"
#include "puzzle/contracts/IArrowPool.h"
#include "puzzle/play/BoardBoosterKinds.h"

namespace puzzle {

// Has to run before Initialize, because GetBasicArrow parents each body to the container given
// here. Reset keeps these parts, so a pooled arrow can be initialized again without them.
void BaseArrow::SetParts(Node& arrowContainer, SoundType exitSound, SoundType wrongMoveSound) {
    _arrowContainer = arrowContainer;
    _exitSound = exitSound;
    _wrongMoveSound = wrongMoveSound;
}

int BaseArrow::Initialize(const ArrowLevelData& arrowLevelData, int columns, int rows, int nextArrowId,
                          IArrowHandler& arrowHandler, IArrowPool& arrowPool) {
    // Whatever InitArrow may read is stored before it runs: GetBasicArrow hands the grid size to
    // each body, and the kinds read the level record and the handler.
    _ArrowLevelData = arrowLevelData;
    _Columns = columns;
    _Rows = rows;
    _ArrowHandler = arrowHandler;
    _ArrowConfigs = &Configs::GameConfigs().ArrowConfigs();
    IsInteractable = true;
    // Starts the name afresh on each use, since GetBasicArrow appends ids to it: bodies 7 and 8
    // give a name that ends in _7_8.
    GetNode().SetName(fmt::format("{}Arrow", MechanicType()));
    InitArrow(nextArrowId, arrowPool);
    // Hidden until they start to grow, or the whole board would flash up for a frame first.
    for (const auto& body : _Arrows) {
        body->SetActiveArrow(false);
    }
    GetNode().SetActive(true);
    return GetArrowCount();
}

void BaseArrow::Reset(IArrowPool& arrowPool) {
    // The list is emptied before the first body goes back, so code that runs during the return
    // finds an arrow with no bodies.
    for (const auto& body : std::exchange(_Arrows, {})) {
        arrowPool.ReturnArrow(body.Get());
    }
    _ArrowHandler = nullptr;
    _behaviourType = ArrowBehaviour::None;
    isValidMove = false;
    // AddBehaviour gave each component a child node of its own, so destroying that node leaves the
    // arrow's node intact for its next use.
    for (const auto& behaviour : std::exchange(ArrowBehaviours, {})) {
        if (const auto component = behaviour.As<Component>()) {
            component->GetNode().Destroy();
        }
    }
}

Arrow& BaseArrow::GetBasicArrow(int arrowId, int arrowIndex, const ArrowLevelData& arrowLevelData,
                                IArrowPool& arrowPool, ArrowType arrowType) {
    Arrow& body = arrowPool.GetArrowByType(arrowType);
    body.Initialize(arrowId, arrowLevelData, _Columns, _Rows, *this, GetProps(arrowId, arrowIndex));
    body.GetNode().SetParent(*_arrowContainer);
    GetNode().SetName(fmt::format("{0}_{1}", GetNode().Name(), arrowId));
    return body;
}

// Bodies

Arrow* BaseArrow::FindBody(int arrowId) const {
    for (const auto& body : _Arrows) {
        if (body->ArrowId() == arrowId) {
            return body.Get();
        }
    }
    return nullptr;
}

// An unknown id, such as -1, gives the first body. With no bodies at all, at(0) throws, so callers
// need an initialized arrow.
Arrow& BaseArrow::Body(int arrowId) const {
    Arrow* body = FindBody(arrowId);
    return body ? *body : *_Arrows.at(0);
}

std::vector<int> BaseArrow::GetArrowIds() const {
    std::vector<int> ids;
    for (const auto& body : _Arrows) {
        ids.push_back(body->ArrowId());
    }
    return ids;
}

// With several behaviours, the one added last answers.
const IArrowBehaviour* BaseArrow::LastBehaviour() const {
    return ArrowBehaviours.empty() ? nullptr : ArrowBehaviours.back().Get();
}

void BaseArrow::SpawnArrow() {
    for (const auto& body : _Arrows) {
        body->SpawnArrow();
    }
}

void BaseArrow::ArrowGotHit(int arrowId) {
    for (const auto& body : _Arrows) {
        body->ArrowGotHit();
    }
}

void BaseArrow::ActiveGridPath(bool active) {
    for (const auto& body : _Arrows) {
        body->ActivePath(active);
    }
}

void BaseArrow::ApplyTheme() {
    for (const auto& body : _Arrows) {
        body->ApplyTheme();
    }
}

void BaseArrow::ApplyColorPalette() {
    for (const auto& body : _Arrows) {
        body->ApplyColorPalette();
    }
}

// Rules

bool BaseArrow::AreAllPathsClear() {
    // Tests each body from where its head is now. AllBodies stops at the first no, and answers
    // true for an empty list.
    return AllBodies([this](const Arrow& body) {
        return IsPathClear(body.ArrowId(), body.GetHeadPosition(), body.ArrowDirection());
    });
}

bool BaseArrow::CanExit() {
    // The bodies' own state is tested first, so the handler is not asked about paths once a body
    // has refused.
    return AllBodies(&Arrow::CanExit) && AreAllPathsClear();
}

bool BaseArrow::CanAutoExit() {
    return AllBodies(&Arrow::CanAutoExit) && AreAllPathsClear();
}

bool BaseArrow::IsOnBoard() const {
    return AllBodies(&Arrow::IsOnBoard);
}

bool BaseArrow::IsMoving() const {
    // True as soon as one body moves. An arrow without bodies counts as not moving.
    return !AllBodies(std::not_fn(&Arrow::IsMoving));
}

bool BaseArrow::TryExitingArrow(int arrowId) {
    if (!CanExit()) {
        return false;
    }
    for (const auto& body : _Arrows) {
        body->TryExitingArrow();
    }
    return true;
}

bool BaseArrow::ExitArrow(int arrowId) {
    // This false means that a move is already under way: no bump starts and no wrong move is
    // reported, unlike the false returned at the end.
    if (IsMoving()) {
        return false;
    }
    // Decided once, before any body starts, so that all of them get the same answer even if the
    // first one's start changes what the path test would say.
    const bool exit = CanExit();
    for (const auto& body : _Arrows) {
        body->ExitArrow(exit);
    }
    // One body that would not count is enough to keep the wrong move unreported. Body() turns an
    // unknown id into the first body's before the handler sees it.
    if (!exit && AllBodies(&Arrow::WillWrongMoveCount)) {
        _ArrowHandler->WrongMoveStarted(Body(arrowId).ArrowId());
    }
    return exit;
}

bool BaseArrow::CanApplyBooster(BoosterType boosterType) {
    const BoardBoosterKind* kind = FindBoardBoosterKind(boosterType);
    // A kind without a BodyTakes test is refused here, and so is a booster type that has no board
    // kind.
    return IsInteractable && kind && kind->BodyTakes && AllBodies(kind->BodyTakes);
}

void BaseArrow::ShowEraserFeedback() {
    for (const auto& body : _Arrows) {
        body->ShowEraserFeedback();
    }
}

std::vector<ArrowErasingData> BaseArrow::GetArrowErasingData() {
    std::vector<ArrowErasingData> strokes;
    for (const auto& body : _Arrows) {
        strokes.push_back(body->GetArrowEraseData(ArrowErasingPoint::Tail));
    }
    return strokes;
}

SoundType BaseArrow::GetSoundType(ArrowSoundTypes arrowSoundType) const {
    // Behaviours are consulted for Move only; any other type gets the wrong-move sound.
    if (arrowSoundType != ArrowSoundTypes::Move) {
        return _wrongMoveSound;
    }
    return LastBehaviour() ? LastBehaviour()->GetExitSound() : _exitSound;
}

Vec3 BaseArrow::GetExitTargetPosition(const Arrow& arrow, ArrowDirection arrowDirection) {
    // The body's length is added to the configured offset, so a longer arrow is sent further: with
    // an offset of 5, a length of 3 gives 8 and a length of 6 gives 11.
    return ArrowExtensions::GetExitTargetPosition(&arrow, arrowDirection, _Rows, _Columns,
                                                  _ArrowConfigs->ExitTargetOffset + arrow.GetArrowLength());
}

// What the bodies report

void BaseArrow::ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) {
    _ArrowHandler->ArrowMoveBegin(arrowId, isWrongMove, penaltyStatus, isTunnelPath);
    isValidMove = !isWrongMove;
    if (isValidMove) {
        // The trail is placed before the particles start, or they could first show where the
        // previous move left it.
        UpdateTrailPosition();
        EnableParticles();
    }
}

void BaseArrow::ArrowExited(int arrowId, ArrowDirection arrowDirection) {
    _ArrowHandler->ArrowExited(arrowId, GetHeadPosition(arrowId), arrowDirection);
    for (const auto& behaviour : ArrowBehaviours) {
        behaviour->OnArrowExit();
    }
}

void BaseArrow::ArrowMovementObstructed(int arrowId) {
    const Arrow& body = Body(arrowId);
    // Sends the head's original position, not the one it has reached while moving.
    _ArrowHandler->ArrowMovementObstructed(body.ArrowId(), body.HeadOriginalPosition(), body.ArrowDirection());
}

void BaseArrow::ArrowMovementCompleted(int arrowId, bool exitSuccess) {
    // Cleared first, so whatever the handler does in response already finds the move over.
    isValidMove = false;
    _ArrowHandler->ArrowMovementComplete(arrowId, exitSuccess);
}

void BaseArrow::ArrowBackToInitialPosition() {
    _ArrowHandler->WrongMoveCompleted();
}

void BaseArrow::ArrowSpawnComplete(int arrowId) {
    _ArrowHandler->ArrowSpawnCompleted(arrowId);
}

void BaseArrow::WrongMoveDone() {
    _ArrowHandler->WrongMoveDone();
}

void BaseArrow::PlayTunnelBupEffect(const ArrowTurns& turnData, Vec3 tunnelHitPos, bool isExitSuccess) {
    _ArrowHandler->PlayTunnelBupEffect(turnData, tunnelHitPos, isExitSuccess);
}

// What the bodies ask

Vec3 BaseArrow::GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) {
    return _ArrowHandler->GetHitPosition(headPosition, arrowDirection, arrowId);
}

bool BaseArrow::IsPathClear(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _ArrowHandler->IsPathClear(arrowId, headPosition, arrowDirection);
}

std::vector<Vec3> BaseArrow::GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _ArrowHandler->GetPathPoints(arrowId, headPosition, arrowDirection);
}

ArrowTurnQueue BaseArrow::GetArrowPathData(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    return _ArrowHandler->GetArrowPathData(arrowId, headPosition, arrowDirection);
}

std::vector<int> BaseArrow::GetAllDependentTunnels(Vec3 headPosition, ArrowDirection arrowDirection) {
    // Unlike the other questions passed on here, this one may be asked of an arrow without a
    // handler, and then names no tunnels.
    return _ArrowHandler ? _ArrowHandler->GetAllDependentTunnels(headPosition, arrowDirection) : std::vector<int>{};
}

ParticleSystem& BaseArrow::GetSparkParticle() {
    return _ArrowHandler->GetSparkParticle();
}

void BaseArrow::ReturnSparkParticle(ParticleSystem& sparkParticle) {
    _ArrowHandler->ReturnSparkParticle(sparkParticle);
}

} // namespace puzzle
