#include "app/ProbeReport.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "app/LoadingScene.h"
#include "engine/core/Probe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"

namespace app {
namespace {

using namespace engine;

/// A report describes the screen at most this often, and only after something has changed on it.
constexpr int FramesBetweenReports = 6;

std::string LabelOf(Node& button) {
    const auto* view = button.Parent()->FindInParents<velkit::BaseUIViewController>();
    return (view ? view->GetNode().Name() : button.Parent()->Name()) + "/" + button.Name();
}

/// Counted from the top left corner, as the window's events are.
std::string PointText(Vec2 point) {
    return fmt::format("{},{}", RoundToInt(point.x), Engine::Current().ScreenSize().y - RoundToInt(point.y));
}

bool IsInReach(Vec2 point) {
    const Vec2 screen(Engine::Current().ScreenSize());
    return Rect::FromCenter(screen * 0.5f, screen * 0.98f).Contains(point) && !ui::HitTest(point);
}

/// The board, when a level is running and would take a tap now.
puzzle::ArrowsController* ReadyBoard() {
    auto* game = puzzle::FindQuivarnController();
    puzzle::ArrowsController* board = game ? game->GameRefs().ArrowsController.Get() : nullptr;
    if (!board || game->IsLevelFailed() || !puzzle::UIBlockerHandler::Blockers().empty() ||
        !board->AnyArrowLeftOnBoard() || board->IsSpawning() || !game->GameRefs().CameraController->IsInGamePlay()) {
        return nullptr;
    }
    return IsInReach(Vec2(Engine::Current().ScreenSize()) * 0.5f) ? board : nullptr;
}

/// The free arrows whose heads can be tapped, as "arrow:ID@X,Y".
std::vector<std::string> FreeArrows(const puzzle::ArrowsController& board) {
    std::vector<std::string> arrows;
    const Camera& camera = *velkit::Systems().CameraSystem().Camera();
    for (const auto& [id, arrow] : board.Arrows()) {
        if (id != arrow->GetArrowIds().front() || !arrow->IsOnBoard() || arrow->IsMoving() || !arrow->CanExit() ||
            !arrow->IsInteractable) {
            continue;
        }
        const Vec2 head(camera.WorldToScreen(arrow->GetHeadPosition(id)));
        if (IsInReach(head)) {
            arrows.push_back(fmt::format("arrow:{}@{}", id, PointText(head)));
        }
    }
    return arrows;
}

std::string DescribeTaps() {
    std::vector<std::string> parts;
    for (ui::Button* button : ui::TappableButtons()) {
        if (const auto point = ui::FindTapPoint(*button)) {
            parts.push_back(fmt::format("button:{}@{}", LabelOf(*button), PointText(*point)));
        }
    }
    if (const auto* board = ReadyBoard()) {
        parts.emplace_back("board:ready");
        std::ranges::move(FreeArrows(*board), std::back_inserter(parts));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

class ProbeReport : public Object {
public:
    void AfterFrame() {
        const double cpuBefore = Probe::ThreadCpuSeconds();
        Report();
        Probe::AddOwnCpuSeconds(Probe::ThreadCpuSeconds() - cpuBefore);
    }

private:
    void Report() {
        if (!_hasMarkedTappable && !Scenes::Find(LoadingSceneName) &&
            (!ui::TappableButtons().empty() || ReadyBoard())) {
            _hasMarkedTappable = true;
            Probe::Mark("tappable");
        }
        if (Probe::Level() != Probe::Detail::Taps) {
            return;
        }
        _isDue = _isDue || Engine::IsRedrawRequested();
        if (_isDue && ++_framesSinceReport >= FramesBetweenReports) {
            _isDue = false;
            _framesSinceReport = 0;
            if (std::string taps = DescribeTaps(); taps != _lastReport) {
                _lastReport = std::move(taps);
                Probe::Mark("taps {}", _lastReport);
            }
        }
    }

    std::string _lastReport = "-";
    int _framesSinceReport = 0;
    bool _isDue = true;
    bool _hasMarkedTappable = false;
};

} // namespace

void StartProbeReport() {
    if (!Probe::IsOn()) {
        return;
    }
    auto& report = AppLocal<ProbeReport>();
    Engine::Current().On(Phase::Commit).Subscribe(report, [&report] { report.AfterFrame(); });
}

} // namespace app
