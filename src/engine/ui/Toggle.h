#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A button that a tap turns on and off.
class Toggle : public Placeable<Toggle, Button> {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);
    /// A node that is shown only while the toggle is on.
    void SetMark(engine::Node& mark);

    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<engine::Node> _mark;
    bool _isOn = false;
};

Toggle& AddToggle(engine::Node& parent, std::string_view name);

} // namespace engine::ui
