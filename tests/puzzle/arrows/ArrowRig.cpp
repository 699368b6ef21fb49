/*
 * Plays the board for arrows taken from a real pool. Body, Kind and Linked build the record, Spawn
 * turns it into an arrow and runs frames until it has grown, and the Update subscription then
 * moves each arrow on the list. The arrows call back into the rig, which answers from Blockers and
 * Bends and logs the calls as text. An arrow that completes its exit goes back to the pool from
 * inside that callback.
 */
#include "puzzle/arrows/ArrowRig.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "app/Launch.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/arrows/kinds/ZapArrow.h"
#include "puzzle/arrows/pool/ArrowPool.h"
#include "puzzle/board/ArrowUtility.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {
namespace {

Vec3 Ahead(Vec3 head, ArrowDirection direction, int cells) {
    return head + (ArrowUtility::GetStepDelta(direction) * cells).At(0);
}

} // namespace

ArrowRig::ArrowRig() {
    app::Compose();
    Systems().ThemeSystem().Initialize();
    ArrowPrefabsSO templates;
    templates.Initialize();
    Pool = ArrowPool::InitPool(Node::Root().AddChild("Arrows"), templates);

    Engine::Current().On(Phase::Update).Subscribe(*this, [this] {
        // Only the newest arrow is grown. Spawn waits for the count to reach zero before it
        // returns, so no two arrows grow at once.
        if (_growing > 0) {
            _arrows.back()->SpawnArrow();
        }
        // Walks a copy, because a move can end in ArrowMovementComplete, which erases the arrow
        // from _arrows during this loop.
        for (BaseArrow* arrow : std::vector(_arrows)) {
            arrow->MoveArrow();
        }
    });
}

// Walks from corner to corner one cell at a time and puts each new cell in front, so the list ends
// up head first: (0,0), (1,0), (1,2) gives (1,2), (1,1), (1,0), (0,0). Direction is left at the
// last step taken, the way the head points. There must be at least one corner, and neighbours must
// share a row or column, or the step would be diagonal.
ArrowLevelData ArrowRig::Body(std::vector<Cell> corners, ArrowType type) {
    ArrowLevelData body{.ArrowType = type};
    Cell cell = corners.front();
    body.Indices.push_back(GridUtility::GetTileIndex(cell, Side));
    for (const Cell corner : corners) {
        while (cell != corner) {
            const Cell step{Clamp(corner.X - cell.X, -1, 1), Clamp(corner.Z - cell.Z, -1, 1)};
            cell = cell + step;
            body.Direction = ArrowUtility::GetArrowDirection(step);
            body.Indices.insert(body.Indices.begin(), GridUtility::GetTileIndex(cell, Side));
        }
    }
    return body;
}

ArrowLevelData ArrowRig::Kind(ArrowMechanicType mechanic, ArrowLevelData body, int count) {
    body.Mechanic = {.MechanicType = mechanic, .GeneralPurposeCount = count};
    return body;
}

ArrowLevelData ArrowRig::Linked(ArrowMechanicType mechanic, ArrowLevelData first, ArrowLevelData second) {
    first.Mechanic = {.MechanicType = mechanic, .RelatedArrows = {std::move(second)}};
    return first;
}

ArrowConfigs& ArrowRig::Tuning() {
    return Configs::GameConfigs().ArrowConfigs();
}

Color ArrowRig::ColorOf(const BaseArrow& arrow, int body) {
    // As it would be shown, so that the end of a fade equals the colour it was fading to.
    return *Color::Parse(arrow.Bodies().at(body)->Line().GetColor().ToString());
}

BaseArrow& ArrowRig::Spawn(const ArrowLevelData& record) {
    BaseArrow& arrow = Pool->GetArrowByMechanic(record.Mechanic.MechanicType);
    // The result counts the bodies still to grow and also the ids used up, so the next arrow
    // starts after them. ArrowSpawnCompleted takes one off for each body that is done.
    _growing = arrow.Initialize(record, Side, Side, _nextId, *this, *Pool);
    _nextId += _growing;
    _arrows.push_back(&arrow);
    Until([this] { return _growing == 0; }, "the arrow to grow onto the board");
    return arrow;
}

void ArrowRig::Zap(BaseArrow& arrow) {
    arrow.AddBehaviour<ZapArrow>().Initialize(*this, arrow.GetParticleStrikePosition(-1));
    arrow.SetBehaviourType(ArrowBehaviour::Zap);
    arrow.SwitchArrowType(*Pool, ArrowType::ThreeD);
}

void ArrowRig::Remove(BaseArrow& arrow) {
    std::erase(_arrows, &arrow);
    Pool->ReturnArrow(&arrow);
}

bool ArrowRig::IsDrawn(const BaseArrow& arrow, int arrowId) {
    const auto& bodies = arrow.Bodies();
    const auto body = std::ranges::find_if(bodies, [&](const auto& each) { return each->ArrowId() == arrowId; });
    return body != bodies.end() && (*body)->Line().GetNode().IsActive();
}

int ArrowRig::Settle() {
    int frames = 0;
    for (; frames < MostFrames && std::ranges::any_of(_arrows, &BaseArrow::IsMoving); ++frames) {
        Step();
    }
    // Running into the limit fails the test instead of hanging it. With nothing moving, no frame
    // is run and the result is 0.
    EXPECT_LT(frames, MostFrames) << "an arrow never stops";
    return frames;
}

Vec3 ArrowRig::GetHitPosition(Vec3 headPosition, ArrowDirection arrowDirection, int arrowId) {
    // Looks before it indexes, since indexing would add an entry for a missing id, and IsPathClear
    // treats any entry as a blocked path.
    return Blockers.contains(arrowId) ? Blockers[arrowId].At(0) : Ahead(headPosition, arrowDirection, 1);
}

void ArrowRig::ArrowMoveBegin(int arrowId, bool isWrongMove, bool penaltyStatus, bool isTunnelPath) {
    Report("{} {}", isWrongMove ? "bump" : "begin", arrowId);
    _listeners.Notify(&IArrowStateSubscription::OnArrowMoveBegin, arrowId, isWrongMove, penaltyStatus);
}

void ArrowRig::ArrowMovementComplete(int arrowId, bool success) {
    Report("{} {}", success ? "gone" : "stopped", arrowId);
    // A bump ends with success false and leaves its arrow on the list, ready to be tried again. On
    // success the id must belong to a listed arrow, as the search result is used unchecked.
    if (success) {
        Remove(**std::ranges::find_if(_arrows, [&](BaseArrow* arrow) { return arrow->HasArrow(arrowId); }));
    }
}

std::vector<Vec3> ArrowRig::GetPathPoints(int arrowId, Vec3 headPosition, ArrowDirection arrowDirection) {
    // Twice the side, 24 cells, lies off the board from any cell and in any direction.
    return {Ahead(headPosition, arrowDirection, 2 * Side)};
}

std::vector<int> ArrowRig::GetAshArrowIds(int ashArrowsCount) {
    Report("seeks {} to burn", ashArrowsCount);
    return {};
}

ParticleSystem& ArrowRig::GetSparkParticle() {
    ++SparksOut;
    return Tuning().SparkParticle(Node::Root());
}

void ArrowRig::ReturnSparkParticle(ParticleSystem& sparkParticle) {
    --SparksOut;
    sparkParticle.Stop();
}

} // namespace puzzle
