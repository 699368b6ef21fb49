#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Hands a mouse, touch or keyboard event to `Input`; ignores any other. On a dense display the window's size,
/// in which SDL reports the mouse, is less than the screen's in pixels.
void FeedInput(const SDL_Event& event, Vec2 windowSize);

} // namespace engine
