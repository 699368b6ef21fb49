/*
 * Turns a pointer click into OnClick, provided that the button answers taps at the moment of the
 * click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

Button::Button() {
    SetBlocksTouches(true);
    SetMinTouchSize(DefaultTouchSize);
}

bool Button::AnswersTaps() const {
    // The group test, which climbs the ancestors, runs only if the rest holds.
    return _isInteractable && _isEnabled && IsActiveInHierarchy() && GroupsAllowInteraction(*this);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AnswersTaps()) {
        OnClick.Fire();
    }
}

Button& AddButton(engine::Node& parent, std::string_view name) {
    return parent.AddChild<Button>(std::string(name));
}

} // namespace engine::ui
