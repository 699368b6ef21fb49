#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Utility/IScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/scroll/ScrollArea.h"

namespace velkit {

NAMED_ENUM(ScrollButtonEnum, Up, Down, InView);

/// A button over a vertical scroll view that points towards the focus cell while that is out of view.
class ScrollRectFocusButton : public Component {
public:
    /// What its layout provides.
    struct Setup {
        /// Points up; it is flipped to point down.
        Ref<ui::Image> ArrowImage{};
        Ref<ui::Button> Button{};
        /// Shown while the focus cell is out of view.
        Ref<Node> ButtonObject{};
        /// Switched by `SetButtonState`.
        Ref<Node> ButtonParent{};
        Ref<ui::ScrollArea> ScrollRect{};
        float CellSize = 0;
        /// Added to the focus cell's position.
        float Offset = 0;
        int VisibleCells = 0;
    };

    explicit ScrollRectFocusButton(Setup setup) : _setup(setup) {}

    void Initialize(Ref<IScrollRect> scrollHandler);
    /// Call it whenever the scroll view moves.
    void OnScrollUpdate();
    void SetButtonState(bool state);
    void OnButtonClick();
    void PlayButtonImpact();
    void UpdateContentPosition(float y);

    float MaxContentPosition() const;
    /// The content's position at which the focus cell is in view.
    float TargetPosition() const;
    /// How far past the target, each way, the cell still counts as in view.
    float OffsetUp() const;
    float OffsetDown() const;

private:
    void UpdateButton(ScrollButtonEnum state);

    Setup _setup;
    Ref<IScrollRect> _scrollHandler;
    ScrollButtonEnum _state = ScrollButtonEnum::Up;
};

} // namespace velkit
