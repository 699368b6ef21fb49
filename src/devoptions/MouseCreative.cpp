#include "devoptions/MouseCreative.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace devoptions {

MouseCreative& MouseCreative::Create(ui::Canvas& canvas) {
    auto& cursor = ui::Box(canvas).Named("Cursor");
    auto& hand = ui::AddImage(cursor, "common/hand").Size(240).At(40, -110);
    cursor.Add<Animator>().AddState("Idle").AddState("Down", Clip().Scale(hand, {{0, 1}, {0.08f, 0.8f}, {0.2f, 1}}),
                                                     {.Then = "Idle"});
    auto& creative = cursor.Add<MouseCreative>();
    creative._canvas = canvas;
    return creative;
}

void MouseCreative::OnUpdate() {
    // Through the canvas's camera, so that it lands under the finger whatever the window's shape.
    _pos = _canvas->ScreenToLocal(*_canvas, Input::Get().PointerPosition() + Offset);
    GetNode().SetPosition(_canvas->ToWorld({_pos, 0}));
    if (Input::Get().PointerWentDown()) {
        GetNode().Get<Animator>().SetTrigger("Down");
    }
}

} // namespace devoptions
