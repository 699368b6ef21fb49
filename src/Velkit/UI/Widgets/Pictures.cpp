/*
 * Builds image nodes and composes them into lit or moving groups. Motion comes from looping clips
 * on an Animator added to the node itself, run unscaled so that a change of game speed leaves them
 * alone. The showcase stacks the simpler builders in drawing order: rays, glow, picture, sparkles.
 */
#include "Velkit/UI/Widgets/Pictures.h"

#include "Velkit/UI/Widgets/Themed.h"
#include "engine/animation/Animator.h"

namespace velkit::widgets {
namespace {

struct Twinkle {
    /// Both are shares of the whole's side.
    Vec2 Position;
    float Size;
    float StartSeconds;
};

// A full turn ends at the angle where it began, and the linear ease keeps the speed constant, so
// the loop shows no seam.
void Spin(Node& node, float secondsPerTurn) {
    const Keyframes turn{{0, 0}, {secondsPerTurn, -360, Ease::Linear}};
    node.Add<Animator>().Unscaled().AddState("Spin", Clip().Rotate(node, turn).Loop());
}

} // namespace

ui::Image& Picture(Node& parent, Sprite sprite, float size) {
    return ui::AddImage(parent, sprite).Size(size);
}

ui::Image& Icon(Node& parent, Sprite glyph, float size, Role role) {
    return Tinted(Picture(parent, glyph, size), role);
}

ui::Image& Glow(Node& parent, float size, Color color) {
    return ui::AddImage(parent, "common/glow", {.Tint = color}).Size(size).At(0, 0);
}

ui::Image& Rays(Node& parent, float size, Color color) {
    auto& rays = ui::AddImage(parent, "common/rays", {.Tint = color}).Size(size).At(0, 0);
    Spin(rays, 24);
    return rays;
}

ui::Node& Sparkles(Node& parent, float size, Color color) {
    const Twinkle twinkles[] = {{{-0.42f, 0.3f}, 0.14f, 0.1f},
                                {{0.44f, -0.2f}, 0.11f, 0.55f},
                                {{0.34f, 0.4f}, 0.09f, 1.0f},
                                {{-0.38f, -0.32f}, 0.08f, 1.45f}};
    auto& sparkles = ui::Box(parent, "Sparkles").Size(size).At(0, 0);
    Clip clip;
    for (const auto& [position, share, start] : twinkles) {
        auto& sparkle = ui::AddImage(sparkles, "common/sparkle", {.Tint = color}).Size(size * share);
        sparkle.At(ui::Anchor::Center, position * size);
        // Each sparkle stays at scale 0 until its start, pops up over 0.4 seconds and is gone 0.55
        // later. The first runs from 0.1 to 0.5 to 1.05; the last ends at 2.4.
        clip.Scale(sparkle, {{0, 0}, {start, 0}, {start + 0.4f, 1, Ease::OutBack}, {start + 0.95f, 0}});
    }
    sparkles.Add<Animator>().Unscaled().AddState("Twinkle", clip.Loop());
    return sparkles;
}

ui::Image& Showcase(Node& parent, Sprite sprite, float size, Color light) {
    // For a size of 400 the stage takes 480 units of room, while the light spreads to 600 and the
    // sparkles to 500.
    auto& stage = ui::Box(parent, "Showcase").Size(size * 1.2f);
    Rays(stage, size * 1.5f, light);
    Glow(stage, size * 1.5f, light);
    auto& picture = Picture(stage, sprite, size).At(0, 0);
    Sparkles(stage, size * 1.25f);
    return picture;
}

ui::Image& Spinner(Node& parent, float size, Role role) {
    auto& spinner = Icon(parent, "icons/spinner", size, role);
    Spin(spinner, 1);
    return spinner;
}

} // namespace velkit::widgets
