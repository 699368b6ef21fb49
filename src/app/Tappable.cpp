/*
 * Works out what a tap could do at this moment: whether a point is reachable, whether the board
 * accepts play, and which arrow to send off first. FindMoveTowardsBomb takes the standing arrows,
 * orders the bombs by urgency and follows each one's blockers through FindKeyTo until an arrow can
 * leave. Everything is read live from the running game, so an answer holds only until the board
 * changes.
 */
#include "app/Tappable.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/kinds/BombArrow.h"
#include "puzzle/board/GridController.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace app {

using namespace engine;

namespace {

// Needs a live QuivarnController, which a board from FindReadyBoard implies.
puzzle::GridController& Grid() {
    return *puzzle::FindQuivarnController()->GameRefs().GridController;
}

/// The arrow that has to go before this cell can be crossed: its holder, or one that has yet to use its tunnel.
int FindKeeperOf(const puzzle::ArrowsController& board, int cell) {
    const int holder = Grid().GetArrowIdByTileIndex(cell);
    if (Grid().GetTileOccupant(cell) != puzzle::TileOccupant::Tunnel) {
        return holder;
    }
    for (const auto& [id, arrow] : StandingArrows(board)) {
        // At a tunnel cell the holder's id is sought among the tunnels each standing arrow depends
        // on; the first arrow that lists it is the keeper.
        const auto tunnels = Grid().GetAllDependentTunnels(arrow->GetHeadPosition(id), arrow->GetArrowDirection(id));
        if (std::ranges::count(tunnels, holder) > 0) {
            return id;
        }
    }
    return -1;
}

} // namespace

std::string ButtonLabel(const Node& button) {
    // The search starts at the parent, so the button must have one. A button "Close" inside a view
    // "Shop" gives "Shop/Close".
    const auto* view = button.Parent()->FindInParents<velkit::BaseUIViewController>();
    return (view ? view->GetNode().Name() : button.Parent()->Name()) + "/" + button.Name();
}

bool IsInReach(Vec2 point) {
    const Vec2 screen(Engine::Current().ScreenSize());
    // Leaves out a rim of 1% on each side: in a window 1000 wide, x has to lie between 10 and 990.
    // A point covered by UI is out of reach too.
    return Rect::FromCenter(screen * 0.5f, screen * 0.98f).Contains(point) && !ui::HitTest(point);
}

Vec2 ScreenPointOf(Vec3 world) {
    return Vec2(velkit::Systems().CameraSystem().Camera()->WorldToScreen(world));
}

puzzle::ArrowsController* FindReadyBoard() {
    auto* game = puzzle::FindQuivarnController();
    puzzle::ArrowsController* board = game ? game->GameRefs().ArrowsController.Get() : nullptr;
    if (!board || game->IsLevelFailed() || !puzzle::UIBlockerHandler::Blockers().empty() ||
        !board->AnyArrowLeftOnBoard() || board->IsSpawning() || !game->GameRefs().CameraController->IsInGamePlay()) {
        return nullptr;
    }
    // The middle of the screen stands for the whole board: UI lying over it means the board is not
    // ready.
    return IsInReach(Vec2(Engine::Current().ScreenSize()) * 0.5f) ? board : nullptr;
}

std::vector<std::pair<int, puzzle::BaseArrow*>> StandingArrows(const puzzle::ArrowsController& board) {
    std::vector<std::pair<int, puzzle::BaseArrow*>> standing;
    for (const auto& [id, arrow] : board.Arrows()) {
        // An arrow with several ids, say 4 and 7, is listed once, under the first of them.
        if (id == arrow->GetArrowIds().front() && arrow->IsOnBoard() && !arrow->IsMoving()) {
            standing.emplace_back(id, arrow.Get());
        }
    }
    return standing;
}

std::optional<int> FindKeyTo(const puzzle::ArrowsController& board, int id) {
    // Goes from blocker to blocker. An id without an arrow ends the walk, and so does one already
    // seen: if 3 waits for 5 and 5 for 3, there is no key.
    for (std::set<int> seen; board.GetBaseArrow(id) && seen.insert(id).second;) {
        puzzle::BaseArrow& arrow = *board.GetBaseArrow(id);
        if (arrow.CanExit()) {
            return id;
        }
        int hit = -1;
        for (const int body : arrow.GetArrowIds()) {
            // Of the hits of all the arrow's ids the highest index counts: -1, 12 and 30 give 30.
            hit = std::max(hit, Grid().GetHitIndex(body, arrow.GetHeadPosition(body), arrow.GetArrowDirection(body)));
        }
        id = FindKeeperOf(board, hit);
    }
    return std::nullopt;
}

std::optional<int> FindMoveTowardsBomb(const puzzle::ArrowsController& board) {
    // Sorted by moves left, with ties kept: bombs with 3, 1 and 3 moves are tried as 1, 3, 3.
    std::multimap<int, int> bombsByMovesLeft;
    for (const auto& [id, arrow] : StandingArrows(board)) {
        if (arrow->MechanicType() == puzzle::ArrowMechanicType::Bomb && arrow->IsInteractable) {
            bombsByMovesLeft.emplace(static_cast<const puzzle::BombArrow&>(*arrow).MovesLeft(), id);
        }
    }
    for (const auto& [movesLeft, bomb] : bombsByMovesLeft) {
        // A bomb that can leave is its own key; one without a key gives way to the next most
        // urgent.
        if (const auto key = FindKeyTo(board, bomb)) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace app
