#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/pointer/HitTest.h"
#include "support/EngineTest.h"

namespace engine::ui {

/// A test with a camera and an empty canvas. Points are canvas units from the canvas's centre.
class UiTest : public EngineTest {
protected:
    Vec2 ToScreen(Vec2 point) const { return Screen.WorldToScreen(Screen.ToWorld(Vec3(point, 0))); }

    void Press(Vec2 point, int finger = 0) {
        Input::Get().PointerDown(finger, ToScreen(point));
        Step();
    }

    void Lift(Vec2 point, int finger = 0) {
        Input::Get().PointerUp(finger, ToScreen(point));
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Lift(point);
    }

    void Slide(Vec2 from, Vec2 to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Get().PointerMove(0, ToScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
            Step();
        }
    }

    /// Lets go in motion.
    void Flick(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from, to, 5);
        Lift(to);
    }

    /// Comes to a stop before letting go.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Slide(from, to, 5);
        Step(30);
        Lift(to);
    }

    /// The node's place on the canvas, as "left bottom width height" in whole units.
    std::string PlaceOf(Node& node) {
        node.UpdateLayout();
        const Rect rect = node.RectIn(Screen);
        return fmt::format("{} {} {} {}", RoundToInt(rect.Min.x), RoundToInt(rect.Min.y), RoundToInt(rect.Width()),
                           RoundToInt(rect.Height()));
    }

    /// A button that writes its name into `Heard` when it is clicked.
    Button& AddHeardButton(Node& parent, const std::string& name) {
        Button& button = AddButton(parent, name);
        button.OnClick.Subscribe(Owner, [this, name] { Heard += name + " "; });
        return button;
    }

    std::string TakeHeard() { return std::exchange(Heard, {}); }

    Camera& Lens = engine::Node::Root().AddChild("Camera").Add<Camera>();
    Canvas& Screen = AddCanvas(engine::Node::Root(), Lens);
    std::string Heard;
};

} // namespace engine::ui
