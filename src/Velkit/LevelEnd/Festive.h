#pragma once

#include "Velkit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Panel.h"

namespace velkit {

// The trimmings of a win.
namespace widgets {

/// The evening sky behind a win's screens, the same in both themes: use `ink::White` on it. It stops touches.
ui::Panel& VictorySky(Node& parent);
/// A sunken plate that lies on that sky.
ui::Panel& SkyPlate(Node& parent);
/// Two cannons at the foot of the screen and a shower from its top, which go off whenever `parent` is shown.
ui::Node& Confetti(Node& parent);
/// A ring and a spray of little stars, for each `Play`.
ParticleSystem& StarBurst(Node& parent);

} // namespace widgets

} // namespace velkit
