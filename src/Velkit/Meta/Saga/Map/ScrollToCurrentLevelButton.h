#pragma once

#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

/// Takes a player who has scrolled away back to their level. Its arrow points the way.
class ScrollToCurrentLevelButton : public Component {
public:
    explicit ScrollToCurrentLevelButton(BaseButton& button) : _button(button) {}

    void Initialize(Action action) { _button.OnClick.Subscribe(*this, std::move(action)); }
    void SetState(bool state) { _button.SetActive(state); }
    void SetArrowDirection(bool isUp) {
        const Vec3 scale{1, isUp ? 1 : -1, 1};
        _button.Icon->SetLocalScale(scale);
        _button.IconShadow->SetLocalScale(scale);
    }

private:
    BaseButton& _button;
};

} // namespace velkit
