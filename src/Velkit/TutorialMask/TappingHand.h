#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/Node.h"

namespace velkit {

/// A hand that taps, over and over, for as long as it is shown. Its fingertip is the node's position.
class TappingHand : public Component {
public:
    /// Hidden at first.
    static ui::Node& Create(Node& parent, float upSeconds, float downSeconds);

private:
    void OnEnable() override { StartRoutine(Tap()); }
    Routine Tap();

    Ref<ui::Node> _hand;
    Ref<ui::Node> _ripple;
    float _upSeconds = 0;
    float _downSeconds = 0;
};

} // namespace velkit
