/*
 * Keeps an on/off state and shows or hides an optional mark to match; SetOn signals only a real
 * change, SetOnSilently signals none, and a tap fires OnValueChanged before OnClick.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
    if (on != _isOn) {
        SetOnSilently(on);
        OnValueChanged.Fire(on);
    }
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_mark) {
        _mark->SetActive(on);
    }
}

void Toggle::SetMark(engine::Node& mark) {
    _mark = mark;
    mark.SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AnswersTaps()) {
        SetOn(!_isOn);
        OnClick.Fire();
    }
}

Toggle& AddToggle(engine::Node& parent, std::string_view name) {
    return parent.AddChild<Toggle>(std::string(name));
}

} // namespace engine::ui
