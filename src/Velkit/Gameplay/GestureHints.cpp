/*
 * Draws the looping hand gestures that teach tapping, pinching and panning. `GestureOf` pairs a
 * tutorial type with its text and a builder; the builder adds its nodes to a stage and returns the
 * clip that moves them. `GestureHint` loops that clip and adds a plate with the text. The nodes
 * are placed around the stage's origin, so moving the stage moves the whole gesture.
 */
#include "Velkit/Gameplay/GestureHints.h"

#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

constexpr Color TouchColor = Color::Hex(0x3A6FF7);

/// The mark of a finger on the glass.
ui::Panel& AddTouch(Node& parent) {
    const ui::PanelOptions look{
        .Tint = TouchColor.WithAlpha(0.35f), .Radius = ui::FullyRound, .Border = {10, TouchColor}};
    return ui::AddPanel(parent, look).Named("Touch").Size(132).At(0, 0);
}

Clip Tapping(ui::Node& stage) {
    auto& ripple = ui::AddPanel(stage, {.Tint = TouchColor, .Radius = ui::FullyRound, .Stroke = 12}).Size(220);
    auto& hand = widgets::PointingHand(stage);
    // The hand arrives at 0.45 s, presses down to 0.86 at 0.55 s and leaves after 0.7 s. The
    // ripple starts to grow at 0.5 s, during the press, and has faded out at 1.1 s.
    return Clip()
        .Move(hand, {{0, {60, -70}}, {0.45f, {0, 0}}, {0.7f, {0, 0}}, {1.3f, {60, -70}}})
        .Scale(hand, {{0, 1}, {0.45f, 1}, {0.55f, 0.86f}, {0.75f, 1}})
        .Scale(ripple, {{0, 0}, {0.5f, 0}, {1.1f, 1.2f, Ease::OutQuad}})
        .Fade(ripple, {{0.6f, 1}, {1.1f, 0}});
}

Clip Pinching(ui::Node& stage) {
    Clip clip;
    for (const float side : {-1.0f, 1.0f}) {
        auto& finger = ui::Box(stage, "Finger").Size(0).At(0, 0);
        AddTouch(finger);
        // A negative x scale mirrors the hand for the second finger.
        widgets::PointingHand(finger).SetLocalScale({side, 1, 1});
        // Multiplying by `side` puts the fingers opposite each other: one goes from (90, 50) to
        // (290, 190), the other from (-90, -50) to (-290, -190).
        const Vec2 near = Vec2(90, 50) * side;
        const Vec2 far = Vec2(290, 190) * side;
        clip.Move(finger, {{0, near}, {0.3f, near}, {1.1f, far}, {1.4f, far}, {2, near}});
    }
    return clip;
}

Clip Panning(ui::Node& stage) {
    // The track is as long as the touch's path: 260 to each side plus the mark's own width, 520 +
    // 132 = 652.
    ui::AddPanel(stage, {.Tint = TouchColor.WithAlpha(0.18f), .Radius = ui::FullyRound}).Size(652, 132);
    auto& finger = ui::Box(stage, "Finger").Size(0).At(0, 0);
    AddTouch(finger);
    widgets::PointingHand(finger);
    return Clip().MoveX(finger, {{0, -260}, {0.9f, 260}, {1.1f, 260}, {2, -260}, {2.2f, -260}});
}

struct Gesture {
    LocalizedTextKeys Text;
    Clip (*Build)(ui::Node& stage);
};

Gesture GestureOf(TutorialType type) {
    switch (type) {
    case TutorialType::ZoomTutorial:
        return {Key::Game_GameplayTutorial_Pinch, Pinching};
    case TutorialType::PanTutorial:
        return {Key::Game_GameplayTutorial_Pan, Panning};
    case TutorialType::TapTutorial:
        break;
    }
    // Tapping also serves any value without a case, so `Build` is never null.
    return {Key::Game_GameplayTutorial_Tap, Tapping};
}

} // namespace

ui::Node& widgets::PointingHand(Node& parent, float size) {
    auto& hand = ui::Box(parent, "Hand").Size(0).At(0, 0);
    // The box has no size and sits on the fingertip, so the turn leaves that point in place. The
    // picture is shifted to match: at size 280 by 25.2 and -120.4.
    auto& tilt = ui::Box(hand).Size(0).Turned(20);
    Picture(tilt, "common/hand", size).At(size * 0.09f, -size * 0.43f);
    return hand;
}

// `GameplayView` finds the text plate by its name, "Plate", to frame the board above it, so a
// rename has to be made in both places.
ui::Node& widgets::GestureHint(Node& parent, const TutorialData& data) {
    const auto [text, build] = GestureOf(data.TutorialType);
    auto& hint = ui::Box(parent, NameOf(data.TutorialType)).Stretch().Hidden();
    auto& stage = ui::Box(hint, "Stage").Size(0).At(Anchor::Center, data.Position);
    hint.Add<Animator>().AddState("Gesture", build(stage).Loop());

    // Above the booster bar; the board is framed above it while it shows (see `GameplayView`).
    auto& plate = Inset(hint, {.Padding = {56, 32}}).Named("Plate").Wide(1120).At(Anchor::Bottom, {0, 412});
    Paragraph(plate, text, ink::Plain, textsize::Body);
    return hint;
}

} // namespace velkit
