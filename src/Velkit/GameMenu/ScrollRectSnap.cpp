/*
 * Moves the strip frame by frame towards _minRectNum, the page chosen by a tab, a flick or
 * nearness. SnapScroll notes where and when the pointer went down, judges the gesture once the
 * drag has ended, and then takes a step. _isIndexUpdate limits the judging to once per drag, and
 * _canScroll stops the steps on arrival.
 */
#include "Velkit/GameMenu/ScrollRectSnap.h"

#include "engine/input/Input.h"

namespace velkit {
namespace {

constexpr float FlickPixels = 25;
constexpr float SettleDistance = 5;

} // namespace

ScrollRectSnap::ScrollRectSnap(std::function<void(int)> snapCallback, ScrollRectModel model, int defaultViewId,
                               Tuning tuning)
    : _snapCallback(std::move(snapCallback)), _model(std::move(model)), _defaultViewId(defaultViewId), _tuning(tuning) {
    ForceMoveToMainMenu();
}

void ScrollRectSnap::JumpToRect(int index) {
    _minRectNum = index;
    // Setting the current page along with the target keeps LerpToRect from seeing a change, so a
    // jump raises no callback.
    _currentItem = index;
    _isIndexUpdate = true;
    _model.Panel->SetAnchoredX(PanelXFor(index));
}

void ScrollRectSnap::GoToRect(int index) {
    _targetNearestButton = false;
    _canScroll = true;
    _minRectNum = index;
}

void ScrollRectSnap::StartDrag() {
    _canScroll = true;
    _dragging = true;
    _targetNearestButton = true;
    _isIndexUpdate = false;
}

void ScrollRectSnap::SnapScroll() {
    if (Input::Get().PointerWentDown()) {
        _swipeStartPosition = Input::Get().PointerPosition();
        _tapTime = Time::Now();
    }
    if (!_dragging && !_isIndexUpdate) {
        JudgeGesture();
    }
    // After a flick, JudgeGesture has already settled the target, so nearness counts just for slow
    // drags.
    if (_targetNearestButton && _wasGestureSlow) {
        _minRectNum = NearestRect();
    }
    if (!_dragging && _canScroll) {
        LerpToRect(PanelXFor(_minRectNum));
    }
}

void ScrollRectSnap::JudgeGesture() {
    const Vec2 drag = Input::Get().PointerPosition() - _swipeStartPosition;
    _isIndexUpdate = true;
    _wasGestureSlow = Time::Now() - _tapTime >= _tuning.TimeSensitivity;
    // With the default tuning, 40 pixels sideways in 0.2 seconds is a flick; 20 pixels in 0.2
    // seconds or 40 in 0.5 is not.
    if (_wasGestureSlow || std::abs(drag.x) <= FlickPixels) {
        return;
    }
    const DraggedDirection direction = GetDragDirection(drag);
    // Dragging left brings in the next page, and the bounds leave the target alone at either end
    // of the strip.
    if (direction == DraggedDirection::Left && _minRectNum + 1 < std::ssize(_model.Rects)) {
        ++_minRectNum;
    } else if (direction == DraggedDirection::Right && _minRectNum > 0) {
        --_minRectNum;
    }
}

int ScrollRectSnap::NearestRect() const {
    const float centre = _model.Center->WorldRect().Center().x;
    std::vector<float> distances;
    for (const Ref<ui::Node>& page : _model.Rects) {
        distances.push_back(std::abs(centre - page->WorldRect().Center().x));
    }
    const float least = std::ranges::min(distances);
    int nearest = _minRectNum;
    for (int index = 0; index < std::ssize(distances); ++index) {
        // Near ties go to the later page: at distances of 3.0 and 3.1 both are within 0.2 of the
        // least, so index 1 wins.
        if (distances[index] - least < _tuning.ScrollSensitivity) {
            nearest = index;
        }
    }
    return nearest;
}

void ScrollRectSnap::LerpToRect(float x) {
    // At 60 frames a second the share is 6 / 60 = 0.1, so a strip at 0 bound for -1080 moves to
    // -108 first.
    float position = Lerp(_model.Panel->AnchoredPosition().x, x, Time::Delta() * _tuning.LerpSpeed);
    // Steps that cover a share of the rest keep shrinking, so the last 5 units are closed at once.
    const bool hasArrived = std::abs(x - position) < SettleDistance;
    if (hasArrived) {
        position = x;
        _canScroll = false;
    }
    if (std::exchange(_currentItem, _minRectNum) != _minRectNum) {
        Invoke(_snapCallback, _minRectNum);
    }
    _model.Panel->SetAnchoredX(position);
}

DraggedDirection ScrollRectSnap::GetDragDirection(Vec2 drag) {
    // An exact diagonal counts as vertical and turns no page.
    if (std::abs(drag.x) > std::abs(drag.y)) {
        return drag.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    }
    return drag.y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

} // namespace velkit
