#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Node.h"

namespace velkit {

NAMED_ENUM(DraggedDirection, Up, Down, Right, Left);

struct ScrollRectModel {
    /// The strip that moves.
    Ref<ui::Node> Panel;
    /// Its pages, from the left.
    std::vector<Ref<ui::Node>> Rects;
    /// Stands still, centred on the screen.
    Ref<ui::Node> Center;
};

/// Settles a strip of pages on one of them: the next after a flick, the nearest after a slow drag.
class ScrollRectSnap {
public:
    struct Tuning {
        /// The share of the way left that it covers in a second.
        float LerpSpeed = 6;
        /// A shorter gesture is a flick.
        float TimeSensitivity = 0.35f;
        /// Pages whose distances, in the world, differ by less are equally near.
        float ScrollSensitivity = 0.2f;
    };

    /// `snapCallback` is told each new page that the strip makes for.
    ScrollRectSnap(std::function<void(int)> snapCallback, ScrollRectModel model, int defaultViewId, Tuning tuning);

    int CurrentItem() const { return _currentItem; }
    void ForceMoveToMainMenu() { JumpToRect(_defaultViewId); }
    void JumpToRect(int index);
    void GoToRect(int index);
    void StartDrag();
    void EndDrag() { _dragging = false; }
    /// Every frame.
    void SnapScroll();

    static DraggedDirection GetDragDirection(Vec2 drag);

private:
    void JudgeGesture();
    int NearestRect() const;
    void LerpToRect(float x);
    float PanelXFor(int index) const { return -_model.Rects.at(index)->AnchoredPosition().x; }

    std::function<void(int)> _snapCallback;
    ScrollRectModel _model;
    int _defaultViewId;
    Tuning _tuning;
    int _currentItem = 0;
    /// The page it makes for.
    int _minRectNum = 0;
    bool _dragging = false;
    bool _targetNearestButton = false;
    /// The last gesture has been judged.
    bool _isIndexUpdate = true;
    bool _canScroll = false;
    bool _wasGestureSlow = false;
    double _tapTime = 0;
    Vec2 _swipeStartPosition{0};
};

} // namespace velkit
