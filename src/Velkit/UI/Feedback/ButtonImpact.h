#pragma once

#include "Velkit/Kit.h"

namespace engine::ui {
class Button;
}

namespace velkit {

/// The standard answer to a tap: a light haptic impact, then the click.
void PlayButtonImpact();

/// Has a tap on `button` play the standard feedback and then run `handler`.
/// It replaces the handler that `owner` gave this button before.
void OnTap(ui::Button& button, const Object& owner, Action handler);

} // namespace velkit
