#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Placeable.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine::ui {

/// Something to tap. It draws nothing: its children are its looks, and components that are
/// PointerHandlers give it its feedback.
class Button : public Placeable<Button>, public PointerHandler {
public:
    /// A fingertip, in canvas units.
    static constexpr float DefaultTouchSize = 168;

    Button();

    Signal<> OnClick;

    /// Two independent switches, so that a blocker and the button's own state do not undo each
    /// other. With either off the button ignores taps, and still covers what lies beneath.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled) { _isEnabled = enabled; }

    /// Shown, switched on, and in no group that is switched off.
    bool AnswersTaps() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _isInteractable = true;
    bool _isEnabled = true;
};

Button& AddButton(engine::Node& parent, std::string_view name);

} // namespace engine::ui
