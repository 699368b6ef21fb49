#include "BusyBoard.h"

#include "Allocations.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "engine/render/Stage.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/config/QuivarnLevelData.h"
#include "puzzle/play/ArrowsController.h"

#include <ctime>

namespace benchmarks {
namespace {

using namespace puzzle;

constexpr int StillFrames = 600;
constexpr int FramesPerTap = 3;

/// Blocks of 2 by 3 cells, each filled by an S that heads right. The rightmost column comes first, so the arrows can
/// leave in the order of their ids.
QuivarnLevelData MakeLevel(int arrowCount) {
    const int rows = CeilToInt(std::sqrt(arrowCount));
    const int columns = (arrowCount + rows - 1) / rows;
    QuivarnLevelData level;
    level.XSize = 2 * columns;
    level.YSize = 3 * rows;
    for (int id = 0; id < arrowCount; ++id) {
        const Vec2Int corner{2 * (columns - 1 - id / rows), 3 * (id % rows)};
        ArrowLevelData& arrow = level.Arrows.emplace_back();
        arrow.Direction = ArrowDirection::Right;
        for (const Vec2Int& cell : {Vec2Int{1, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
            arrow.Indices.push_back((corner.y + cell.y) * level.XSize + corner.x + cell.x);
        }
    }
    return level;
}

ArrowsController& Arrows() {
    return *Ref(FindQuivarnController())->GameRefs().ArrowsController;
}

/// Time on the processor, which other programs on the machine do not add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

BusyBoard::BusyBoard(int arrowCount) : _arrowCount(arrowCount) {
    _game.Options.ScreenSize = {1080, 2340};
    // Not the first level, whose tutorial never stands still.
    _game.BeforeLaunch = [this] {
        _game.Set("CurrentLevel", 2);
        _game.Set("PreDefinedLevel", 2);
    };
    _game.Options.AssetOverrides.emplace_back("levels/main/003.json", ToJson(MakeLevel(arrowCount)).Dump());
    _game.Configure("CameraConfig", R"({"InitialZoomMin": 1000, "MaxZoom": 1000})");
    // The cloud save's connection check allocates, and a frame in which it runs is not a still one.
    _game.Configure("StateSaving", R"({"CheckConnectionAfterSeconds": 3600})");
    _game.Launch();
    _game.ReachBoard();
    // The first picture also loads the art.
    RunFrame();
}

void BusyBoard::Restart() {
    Systems().GameSystem().RestartGame();
    _game.Until([] { return Arrows().IsSpawning(); }, "the arrows to spawn");
}

void BusyBoard::WaitForFrameRateReport() {
    bool isReported = false;
    const Log::Sink previous =
        Log::SetSink([&](LogType, std::string_view line) { isReported |= line.find("FPS:") != line.npos; });
    _game.TryUntil([&] { return isReported; });
    Log::SetSink(previous);
}

FrameCosts BusyBoard::Spawn() {
    Restart();
    FrameCosts frames;
    while (Arrows().IsSpawning()) {
        frames.push_back(RunFrame());
    }
    return frames;
}

FrameCosts BusyBoard::StandStill() {
    Restart();
    _game.Wait(5);
    WaitForFrameRateReport();
    RunFrame();
    FrameCosts frames(StillFrames);
    std::ranges::generate(frames, [this] { return RunFrame(); });
    return frames;
}

FrameCosts BusyBoard::Clear() {
    Restart();
    _game.UntilBoardReady();
    FrameCosts frames;
    // The last arrow is left in flight, since the screens that follow it are not the board's cost.
    for (int frame = 0; Arrows().Arrows().size() > 1; ++frame) {
        frames.push_back(RunFrame([&] {
            const int id = frame / FramesPerTap;
            if (frame % FramesPerTap == 0 && id < _arrowCount && !Arrows().TryExitingArrow(id, true)) {
                throw drive::DriveError(fmt::format("arrow {} could not leave", id));
            }
        }));
    }
    return frames;
}

FrameCost BusyBoard::RunFrame(const Action& input) {
    const std::size_t allocationsBefore = AllocationCount();
    const double start = ThreadMilliseconds();
    Invoke(input);
    _game.Step();
    const Frame* picture = Stage::Get().RecordIfChanged();
    return {ThreadMilliseconds() - start, AllocationCount() - allocationsBefore,
            picture ? picture->Passes.at(0).BatchCount : 0};
}

} // namespace benchmarks
