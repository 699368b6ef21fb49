#include "app/ProbeReport.h"

#include "app/LoadingScene.h"
#include "app/Tappable.h"
#include "engine/core/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/HitTest.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/kinds/BombArrow.h"
#include "puzzle/play/ArrowsController.h"

namespace app {
namespace {

using namespace engine;

/// A report describes the screen at most this often, and only after something has changed on it.
constexpr int FramesBetweenReports = 6;

/// Counted from the top left corner, as the window's events are.
std::string PointText(Vec2 point) {
    return fmt::format("{},{}", RoundToInt(point.x), Engine::Current().ScreenSize().y - RoundToInt(point.y));
}

/// The free arrows whose heads can be tapped, as "arrow:ID@X,Y", or "bomb:ID@X,Y,MOVES" for a bomb with the moves left
/// on its counter: a player defuses those first. A free arrow out of reach, past the window's edge on a board that is
/// played zoomed in or under a button, is "far:ID@X,Y", for the board to be pulled towards it. A bomb that is not free
/// yet is "fuse:ID@X,Y,MOVES,KEY", KEY being the free arrow that opens its way, or "fuse:ID@X,Y,MOVES" where none does
/// now: its counter goes down with every other move as well.
std::vector<std::string> FreeArrows(const puzzle::ArrowsController& board) {
    std::vector<std::string> arrows;
    for (const auto& [id, arrow] : StandingArrows(board)) {
        if (!arrow->IsInteractable) {
            continue;
        }
        const Vec2 head = ScreenPointOf(arrow->GetHeadPosition(id));
        const auto* bomb = arrow->MechanicType() == puzzle::ArrowMechanicType::Bomb
                               ? static_cast<const puzzle::BombArrow*>(arrow)
                               : nullptr;
        if (!arrow->CanExit()) {
            if (bomb) {
                const auto key = FindKeyTo(board, id);
                arrows.push_back(fmt::format("fuse:{}@{},{}{}", id, PointText(head), bomb->MovesLeft(),
                                             key ? fmt::format(",{}", *key) : ""));
            }
            continue;
        }
        if (!IsInReach(head)) {
            arrows.push_back(fmt::format("far:{}@{}", id, PointText(head)));
        } else if (bomb) {
            arrows.push_back(fmt::format("bomb:{}@{},{}", id, PointText(head), bomb->MovesLeft()));
        } else {
            arrows.push_back(fmt::format("arrow:{}@{}", id, PointText(head)));
        }
    }
    return arrows;
}

/// Sought from the top of the picture, where one is soonest found. Asking of every button took 9 ms at home's first
/// frame, which made it late: the window then left its picture to the next frame and measured less than a player
/// pays.
bool AnyButtonTakesATap() {
    const std::vector<ui::Button*> buttons = ui::ShownButtons();
    return std::any_of(buttons.rbegin(), buttons.rend(),
                       [](ui::Button* button) { return button->AnswersTaps() && ui::FindTapPoint(*button); });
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
        if (!_hasMarkedTappable && !Scenes::Find(LoadingSceneName) && (AnyButtonTakesATap() || FindReadyBoard())) {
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

std::string DescribeTaps() {
    std::vector<std::string> parts;
    for (ui::Button* button : ui::TappableButtons()) {
        if (const auto point = ui::FindTapPoint(*button)) {
            parts.push_back(fmt::format("button:{}@{}", ButtonLabel(*button), PointText(*point)));
        }
    }
    if (const auto* board = FindReadyBoard()) {
        parts.emplace_back("board:ready");
        std::ranges::move(FreeArrows(*board), std::back_inserter(parts));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

void StartProbeReport() {
    if (!Probe::IsOn()) {
        return;
    }
    auto& report = AppLocal<ProbeReport>();
    Engine::Current().On(Phase::Commit).Subscribe(report, [&report] { report.AfterFrame(); });
}

} // namespace app
