/*
 * Plays a loaded level through the same input a player uses, and describes its state as text. Taps
 * and drags are pointer events with frames run between them, and the arrows' state is read
 * straight from the controllers. The waiting methods step frames until their condition holds or
 * throw after a limit, so a stuck level ends in an error. TapArrow, Blunder and Solve build on
 * these: wait for input, bring the arrow into view, tap, and let things settle.
 */
#include "support/BoardDriver.h"

#include "engine/input/Input.h"
#include "engine/ui/Node.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/body/Arrow.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/board/GridController.h"
#include "puzzle/board/GridUtility.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

using namespace puzzle;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int MaxWaitFrames = 20 * FramesPerSecond;
constexpr int MaxDrags = 30;

QuivarnRefs& Board() {
    if (!BoardDriver::IsLoaded()) {
        throw InvalidOperationError("no level is being played");
    }
    return FindQuivarnController()->GameRefs();
}

BaseArrow& ArrowOf(int arrowId) {
    BaseArrow* arrow = Board().ArrowsController->GetBaseArrow(arrowId);
    if (!arrow) {
        throw InvalidOperationError(fmt::format("there is no arrow {} on the board", arrowId));
    }
    return *arrow;
}

/// The arrows that a tap can reach: at rest, and not claimed by a booster.
std::vector<int> RestingArrows() {
    std::vector<int> ids = BoardDriver::ArrowIds();
    std::erase_if(ids, [](int id) { return ArrowOf(id).IsMoving() || !ArrowOf(id).IsInteractable; });
    return ids;
}

/// The free arrow at the end of the chain that blocks this one, or -1.
int FindKeyTo(int arrowId) {
    GridController& grid = *Board().GridController;
    // Arrows can block each other in a ring. If A waits for B and B for A, the second visit to A
    // fails to insert, the loop ends and the result is -1.
    std::set<int> seen;
    while (Board().ArrowsController->GetBaseArrow(arrowId) && seen.insert(arrowId).second) {
        BaseArrow& arrow = ArrowOf(arrowId);
        if (arrow.CanExit()) {
            return arrowId;
        }
        int hit = -1;
        for (const int body : arrow.GetArrowIds()) {
            // An arrow may have several bodies with different obstacles. Only the one at the
            // highest tile index is followed.
            hit = std::max(hit, grid.GetHitIndex(body, arrow.GetHeadPosition(body), arrow.GetArrowDirection(body)));
        }
        arrowId = grid.GetArrowIdByTileIndex(hit);
    }
    return -1;
}

/// A free arrow: one that leads to a bomb, or else the nearest to the middle of the screen. -1 when there is none.
int ChooseMove() {
    std::vector<int> ids = RestingArrows();
    const auto isBomb = [](int id) { return ArrowOf(id).MechanicType() == ArrowMechanicType::Bomb; };
    std::vector<int> bombs;
    std::ranges::copy_if(ids, std::back_inserter(bombs), isBomb);
    // Bombs with the lowest count come first, and the stable sort keeps equal ones in their order
    // on the board.
    std::ranges::stable_sort(bombs, {}, [](int id) { return ArrowOf(id).FindBody(id)->ArrowData().Mechanic.GeneralPurposeCount; });
    for (const int bomb : bombs) {
        // A bomb whose chain leads to no free arrow is passed over for the next one.
        if (const int key = FindKeyTo(bomb); key >= 0) {
            return key;
        }
    }
    std::erase_if(ids, [](int id) { return !ArrowOf(id).CanExit(); });
    const Vec3 camera = Board().CameraController->GetCameraPosition();
    const auto distance = [camera](int id) { return glm::distance(camera, ArrowOf(id).GetHeadPosition(id)); };
    // The empty case is taken out first, as min needs at least one element.
    return ids.empty() ? -1 : std::ranges::min(ids, {}, distance);
}

} // namespace

bool BoardDriver::IsLoaded() {
    const QuivarnController* controller = FindQuivarnController();
    return controller && controller->GetNode().Get<QuivarnRefs>().GameContainer->IsActive();
}

std::vector<int> BoardDriver::ArrowIds() {
    std::vector<int> ids;
    for (const auto& [id, arrow] : Board().ArrowsController->Arrows()) {
        // An arrow with several bodies is listed under each of its ids, so it is counted only
        // under its first.
        if (arrow->GetArrowIds().front() == id) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::string BoardDriver::DescribeArrows() {
    std::string lines;
    for (const int id : ArrowIds()) {
        BaseArrow& arrow = ArrowOf(id);
        const Vec3 head = arrow.GetHeadPosition(id);
        const char* state = arrow.IsMoving() ? "moving" : arrow.CanExit() ? "free" : "blocked";
        lines += fmt::format("{} {} at {:.0f},{:.0f} {} {}\n", id, arrow.MechanicType(), head.x, head.z,
                             arrow.GetArrowDirection(id), state);
    }
    return lines;
}

std::string BoardDriver::DescribeBlockers() {
    std::string line;
    for (const std::string& tag : UIBlockerHandler::Blockers()) {
        line += line.empty() ? tag : " " + tag;
    }
    return line;
}

Vec2 BoardDriver::ScreenOf(float x, float z) {
    return Board().CameraController->GetCamera()->WorldToScreen({x, GridUtility::PieceHeight, z});
}

void BoardDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _stepFrame();
    }
}

void BoardDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Otherwise it gets 1200 frames, 20 seconds at 60 a second, before the wait is given up.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == MaxWaitFrames) {
            throw InvalidOperationError(fmt::format("gave up waiting for {} (blockers: {})", what, DescribeBlockers()));
        }
        Step();
    }
}

void BoardDriver::WaitForInput() {
    const auto isReady = [] {
        // IsLoaded has to come first, because Board throws when no level is being played.
        return IsLoaded() && UIBlockerHandler::Blockers().empty() &&
               Board().CameraController->CameraState() != CameraStates::Flick;
    };
    WaitUntil(isReady, "the board to take input");
}

void BoardDriver::Settle() {
    const auto isStill = [] {
        // A level that is no longer loaded counts as still, so a move that ends the level does not
        // make this wait throw.
        return !IsLoaded() || (!Board().ArrowsController->IsAnyArrowMoving() && !Board().ArrowsController->IsSpawning());
    };
    WaitUntil(isStill, "the arrows to come to rest");
}

void BoardDriver::TapAt(Vec2 point) {
    Input::Get().PointerDown(0, point);
    // Press and release fall in separate frames, so that the game gets to run while the finger is
    // down.
    Step();
    Input::Get().PointerUp(0, point);
    Step();
}

void BoardDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    // Half a second makes 30 moves, and even a zero time makes one. The last move has a fraction
    // of 1, so the finger is on the end point before it lifts.
    const int frames = std::max(1, RoundToInt(seconds * FramesPerSecond));
    Input::Get().PointerDown(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Get().PointerMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::Get().PointerUp(0, to);
    Step();
}

void BoardDriver::Pinch(Vec2 middle, float fromSpread, float toSpread) {
    constexpr int Frames = 15;
    // Both fingers act before the frame runs, so they move together. They lie level on either side
    // of the middle: a spread of 100 puts them 50 to the left and 50 to the right.
    const auto fingers = [&](void (Input::*act)(int, Vec2), float spread) {
        (Input::Get().*act)(0, middle - Vec2(spread / 2, 0));
        (Input::Get().*act)(1, middle + Vec2(spread / 2, 0));
        Step();
    };
    fingers(&Input::PointerDown, fromSpread);
    for (int frame = 1; frame <= Frames; ++frame) {
        fingers(&Input::PointerMove, Lerp(fromSpread, toSpread, static_cast<float>(frame) / Frames));
    }
    fingers(&Input::PointerUp, toSpread);
    Step();
}

void BoardDriver::BringIntoView(Vec3 point) {
    const Vec2 screen = Board().CameraController->GetCamera()->View().ScreenSize;
    const Vec2 middle = screen * 0.5f;
    for (int drag = 0; drag < MaxDrags; ++drag) {
        const Vec2 seen = ScreenOf(point.x, point.z);
        // The point must be within the middle 98% of the screen and have no UI node over it, or a
        // tap there would not reach the board.
        if (Rect::FromCenter(middle, screen * 0.98f).Contains(seen) && !ui::HitTest(seen)) {
            return;
        }
        // Each drag starts from the middle, so a node lying there would take it and the board
        // would not move.
        if (const ui::Node* cover = ui::HitTest(middle)) {
            throw InvalidOperationError(fmt::format("the board is covered by {}", cover->Path()));
        }
        // Slowly, so that the drag is no flick.
        Drag(middle, middle + glm::clamp(middle - seen, -screen * 0.45f, screen * 0.45f), 0.5f);
        Step(FramesPerSecond / 4);
    }
    throw InvalidOperationError("the arrow cannot be dragged into view");
}

void BoardDriver::TapArrow(int arrowId) {
    WaitForInput();
    const Vec3 point = ArrowOf(arrowId).GetHeadPosition(arrowId);
    BringIntoView(point);
    // The screen position is worked out again here, since dragging the point into view has moved
    // the camera.
    TapAt(ScreenOf(point.x, point.z));
}

int BoardDriver::Blunder() {
    WaitForInput();
    Settle();
    for (const int id : RestingArrows()) {
        // Skips arrows whose wrong move would no longer count, so each call finds one that still
        // does. The id is returned once the bump is over.
        if (!ArrowOf(id).CanExit() && ArrowOf(id).FindBody(id)->WillWrongMoveCount()) {
            TapArrow(id);
            Settle();
            return id;
        }
    }
    throw InvalidOperationError("no arrow is blocked and still unmarked");
}

int BoardDriver::Solve(int maxMoves) {
    WaitForInput();
    int moves = 0;
    for (; moves < maxMoves && !RestingArrows().empty(); ++moves) {
        // The last tap may have set off something that blocks input, so this is waited for before
        // each move and not just at the start.
        WaitForInput();
        // A tunnel that is used up, or a bumped arrow on its way back, may still open a way.
        WaitUntil([] { return ChooseMove() >= 0 || RestingArrows().empty(); }, "an arrow to become free");
        // The wait also ends when no resting arrow is left, in which case there is nothing to tap.
        if (const int move = ChooseMove(); move >= 0) {
            TapArrow(move);
            // After a tap that worked, the arrow is gone from the board or can no longer exit. One
            // that is still there and still free was missed, and going on would only tap it again
            // until the moves ran out.
            if (Board().ArrowsController->GetBaseArrow(move) && ArrowOf(move).CanExit()) {
                throw InvalidOperationError(fmt::format("arrow {} did not answer its tap", move));
            }
        }
    }
    // The loop can end while the last arrows are still sliding out, as moving arrows do not count
    // as resting.
    Settle();
    return moves;
}
