#include "app/Tappable.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "engine/render/Camera.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace app {

using namespace engine;

std::string ButtonLabel(const Node& button) {
    const auto* view = button.Parent()->FindInParents<velkit::BaseUIViewController>();
    return (view ? view->GetNode().Name() : button.Parent()->Name()) + "/" + button.Name();
}

bool IsInReach(Vec2 point) {
    const Vec2 screen(Engine::Current().ScreenSize());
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
    return IsInReach(Vec2(Engine::Current().ScreenSize()) * 0.5f) ? board : nullptr;
}

std::vector<std::pair<int, puzzle::BaseArrow*>> StandingArrows(const puzzle::ArrowsController& board) {
    std::vector<std::pair<int, puzzle::BaseArrow*>> standing;
    for (const auto& [id, arrow] : board.Arrows()) {
        if (id == arrow->GetArrowIds().front() && arrow->IsOnBoard() && !arrow->IsMoving()) {
            standing.emplace_back(id, arrow.Get());
        }
    }
    return standing;
}

} // namespace app
