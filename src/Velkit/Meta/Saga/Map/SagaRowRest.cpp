#include "Velkit/Meta/Saga/Map/SagaRowRest.h"

#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"

namespace velkit {
namespace {

constexpr float SettleSeconds = 0.3f;
/// Frames in which no finger holds the list and it moves less than this count as rest.
constexpr float StillUnits = 0.5f;
constexpr int StillFrames = 2;

} // namespace

void SagaRowRest::SetLine(float viewOffset, float cellOffset) {
    _viewOffset = viewOffset;
    _cellOffset = cellOffset;
    if (std::exchange(_isWatching, true)) {
        return;
    }
    // A press may be a tap, the wheel or the start of a drag; a drag ends with a glide. Each is watched to its end.
    const auto watch = [this] {
        _settling.Stop();
        _settling = StartRoutine(Settle());
    };
    _list.OnPressed.Subscribe(*this, watch);
    _list.OnDragEnded.Subscribe(*this, watch);
}

Routine SagaRowRest::Settle() {
    float last = _list.Offset();
    for (int still = 0; still < StillFrames;) {
        co_await NextFrame();
        if (_list.IsJumping()) {
            co_return;
        }
        const float now = _list.Offset();
        still = !_list.IsDragging() && std::abs(now - last) < StillUnits ? still + 1 : 0;
        last = now;
    }
    if (const std::optional<int> row = RestingRow()) {
        _list.JumpTo(
            *row,
            {.ViewOffset = _viewOffset, .CellOffset = _cellOffset, .Ease = Ease::OutCubic, .Seconds = SettleSeconds});
    }
}

std::optional<int> SagaRowRest::RestingRow() const {
    if (_list.CellCount() == 0) {
        return std::nullopt;
    }
    const float offset = _list.Offset();
    const float range = _list.MaxOffset();
    // Where a row's top must lie, below the content's top, for the row to sit on the line.
    const float line = _list.Height() * _viewOffset - SagaCellHeight * _cellOffset;
    const int nearest = _list.IndexAtPosition(offset + line + SagaCellHeight / 2);
    std::optional<int> best;
    float bestDistance = 0;
    for (int row = std::max(nearest - 2, 0); row <= std::min(nearest + 2, _list.CellCount() - 1); ++row) {
        // A row that cannot come up to the line, as a map's lowest may not, rests where the list ends.
        const float target = std::min(_list.PositionOf(row) - line, range);
        const float distance = std::abs(target - offset);
        if (target >= -0.5f && (!best || distance < bestDistance)) {
            best = row;
            bestDistance = distance;
        }
    }
    // Already there.
    return best && bestDistance >= 1 ? best : std::nullopt;
}

} // namespace velkit
