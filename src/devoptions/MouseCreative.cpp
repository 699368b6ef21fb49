/*
 * Draws a hand image that follows the pointer, for screen recordings. The config decides whether
 * it is created; each update then moves it to the pointer and plays the dip when a press begins.
 */
#include "devoptions/MouseCreative.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "platform/local/SystemSheet.h"

namespace devoptions {

MouseCreative& MouseCreative::Create(ui::Canvas& canvas) {
    constexpr int OverEverything = 1000;
    auto& cursor = ui::Box(canvas).Named("Cursor");
    cursor.SetSortingOrder(OverEverything);
    auto& hand = ui::AddImage(cursor, "common/hand").Size(240).At(40, -110);
    // A press shrinks the hand to 0.8 of its size at 0.08 and restores it by 0.2, then returns to
    // Idle to wait for the next.
    cursor.Add<Animator>().AddState("Idle").AddState("Down", Clip().Scale(hand, {{0, 1}, {0.08f, 0.8f}, {0.2f, 1}}),
                                                     {.Then = "Idle"});
    auto& creative = cursor.Add<MouseCreative>();
    creative._canvas = canvas;
    return creative;
}

MouseCreative* MouseCreative::CreateIfShown() {
    const auto config = LoadConfig<MouseCreativeConfig>("MouseCreative");
    if (!config.IsShown) {
        return nullptr;
    }
    MouseCreative& cursor = Create(platform::sheet::Canvas());
    cursor.Offset = config.Offset;
    return &cursor;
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
