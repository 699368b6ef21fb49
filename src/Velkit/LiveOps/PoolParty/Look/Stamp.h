#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace widgets {

/// A flash and a spray of drops that go off whenever the node is shown. Hidden at first.
ui::Node& StampBurst(Node& parent);

} // namespace widgets

struct StampTiming {
    float Delay = 0;
    /// How long it swells, and how long it stays swollen.
    float Punch = 0.3f;
    float Hold = 0;
};

/// Swells a counter, slams it down with its burst, and lets it settle.
void PlayStampEffect(const Object& owner, Node& counter, Node& burst, StampTiming timing);

} // namespace velkit
