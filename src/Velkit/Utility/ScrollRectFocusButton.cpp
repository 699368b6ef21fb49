/*
 * Compares the scroll offset with the offset that shows the focus cell, and shows, hides or flips
 * the button to match. Initialize must come first, since the target depends on the handler's focus
 * index. A tap is passed to the handler, which does the scrolling.
 */
#include "Velkit/Utility/ScrollRectFocusButton.h"

#include "Velkit/UI/Feedback/ButtonImpact.h"

namespace velkit {

void ScrollRectFocusButton::Initialize(Ref<IScrollRect> scrollHandler) {
    _scrollHandler = scrollHandler;
    _setup.Button->OnClick.Subscribe(*this, [this] { OnButtonClick(); });
}

float ScrollRectFocusButton::MaxContentPosition() const {
    return _setup.ScrollRect->Content().Height() - _setup.ScrollRect->Height();
}

float ScrollRectFocusButton::TargetPosition() const {
    const float cellsBefore = static_cast<float>(_scrollHandler->IndexToFocus() - 1);
    // With content 2000 high, a view of 800, cells of 100, no offset and focus cell 6, this is
    // 1200 - 500 = 700.
    return Clamp(_setup.Offset + MaxContentPosition() - _setup.CellSize * cellsBefore, 0.0f, MaxContentPosition());
}

float ScrollRectFocusButton::OffsetUp() const {
    // Half the height of the visible cells: 6 cells of 100 give 300, so with a target of 700 the
    // button points up above 1000.
    return _setup.CellSize * static_cast<float>(_setup.VisibleCells) * 0.5f;
}

float ScrollRectFocusButton::OffsetDown() const {
    // Cell 1 lies at the far end of the scroll range, so moving just over one cell away from it
    // already brings up the button.
    return _scrollHandler->IndexToFocus() == 1 ? _setup.CellSize : OffsetUp();
}

void ScrollRectFocusButton::OnScrollUpdate() {
    const float y = _setup.ScrollRect->Offset();
    const float target = TargetPosition();
    if (y > target + OffsetUp()) {
        UpdateButton(ScrollButtonEnum::Up);
    } else if (y < target - OffsetDown()) {
        UpdateButton(ScrollButtonEnum::Down);
    } else {
        UpdateButton(ScrollButtonEnum::InView);
    }
}

void ScrollRectFocusButton::UpdateButton(ScrollButtonEnum state) {
    // Stores the new state and compares the old one, so the nodes are touched only when the state
    // changes.
    if (state == std::exchange(_state, state)) {
        return;
    }
    _setup.ButtonObject->SetActive(state != ScrollButtonEnum::InView);
    if (state != ScrollButtonEnum::InView) {
        _setup.ArrowImage->SetLocalScale({1, state == ScrollButtonEnum::Up ? 1 : -1, 1});
    }
}

void ScrollRectFocusButton::SetButtonState(bool state) {
    _setup.ButtonParent->SetActive(state);
}

void ScrollRectFocusButton::OnButtonClick() {
    PlayButtonImpact();
    _scrollHandler->OnScrollComplete();
}

void ScrollRectFocusButton::PlayButtonImpact() {
    velkit::PlayButtonImpact();
}

void ScrollRectFocusButton::UpdateContentPosition(float y) {
    _setup.ScrollRect->Content().SetAnchoredY(y);
}

} // namespace velkit
