#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// Slides the home screen's side buttons off their edges and back.
class ButtonsAnimationContoller : public Component {
public:
    ButtonsAnimationContoller(const std::vector<Ref<Node>>& leftButtons, const std::vector<Ref<Node>>& rightButtons);

    /// Takes where each button now stands as its place.
    void Intialize();
    void SlideIn();
    void SlideOut();
    void ForceSlideOut();

private:
    struct SideButton {
        Ref<Node> Button;
        float OffsetWhenOut = 0;
        Vec3 DefaultPosition;

        Vec3 StartPosition() const { return DefaultPosition + axis::Right * OffsetWhenOut; }
    };

    std::vector<SideButton> _buttons;
};

} // namespace velkit
