/*
 * Turns SDL's mouse, touch and key events into calls on the `Input` singleton. Mouse positions
 * arrive in window units and finger positions as fractions of the window; both end in `ToScreen`,
 * so `Input` sees one space, in screen pixels with y pointing up. `OpenOnDesktop` turns off the
 * mouse events that SDL makes from touches, so a finger is not fed twice.
 */
#include "engine/window/InputEvents.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {
namespace {

/// From a fraction of the window, measured from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // SDL's y points down, so it is flipped: on a 1000 by 2000 screen, (0.25, 0.25) becomes (250,
    // 1500).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Engine::Current().ScreenSize());
}

EditKey EditKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return EditKey::Escape;
    default:
        return EditKey::None;
    }
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    // A touchpad reports fingers too, but it is already moving the mouse.
    // SDL cannot be asked about a touch device before its video is up.
    const SDL_TouchDeviceType device =
        SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(finger.touchId) : SDL_TOUCH_DEVICE_DIRECT;
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // Keeping the low 31 bits makes SDL's 64-bit id fit an int and never be negative.
    const auto id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    const Vec2 position = ToScreen({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) {
        input.PointerDown(id, position);
    } else if (finger.type == SDL_FINGERUP) {
        input.PointerUp(id, position);
    } else {
        input.PointerMove(id, position);
    }
}

} // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize) {
    Input& input = Input::Get();
    // The half aims at the middle of a pixel: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995. `windowSize` must not be zero.
    const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        input.MouseMove(mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.MouseDown(mouseAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.MouseUp(mouseAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        input.Wheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        FeedFinger(event.tfinger, input);
        break;
    case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Repeats of a held key pass too, so holding Backspace sends one press after another.
        // Printable characters come as SDL_TEXTINPUT instead.
        if (const EditKey key = EditKeyOf(event.key.keysym.sym); key != EditKey::None) {
            input.PressKey(key);
        }
        break;
    default:
        break;
    }
}

} // namespace engine
