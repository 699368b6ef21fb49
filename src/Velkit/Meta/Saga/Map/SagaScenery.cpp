/*
 * Picks an arrow's picture, offset, turn and side from the level number alone, so a recycled cell
 * is put right by one call of Show. The tint is set apart from that, by the theme.
 */
#include "Velkit/Meta/Saga/Map/SagaScenery.h"

#include "Velkit/Theme/ThemeData.h"
#include "Velkit/UI/Widgets/Themed.h"

namespace velkit {
namespace {

struct Pose {
    const char* Picture;
    Vec2 Offset;
    float Degrees;
};

/// An odd number of them, so that each comes up on both sides of the road.
const Pose Poses[] = {
    {"icons/arrow_bent", {460, 40}, 0},  {"map/arrow_winding", {500, -30}, 90}, {"icons/arrow_bent", {420, -50}, 270},
    {"map/arrow_hook", {520, 20}, 0},    {"icons/arrow_bent", {480, 60}, 90},   {"map/arrow_winding", {430, 0}, 180},
    {"map/arrow_hook", {490, -40}, 270},
};

} // namespace

SagaScenery& SagaScenery::Create(Node& cell) {
    auto& scenery = cell.AddChild<SagaScenery>("Scenery").Size(230);
    widgets::Themed(scenery,
                    [&scenery](const ThemeData& theme) { scenery.SetTint(theme.GameProperties.BgArrowColor); });
    return scenery;
}

void SagaScenery::Show(int level) {
    const Pose& pose = Poses[static_cast<std::size_t>(level) % std::size(Poses)];
    // Even and odd levels take opposite sides. Levels 3 and 10 share a pose, as 10 % 7 is 3, but
    // lie at x 520 and -520.
    const float side = level % 2 == 0 ? -1 : 1;
    SetSprite(pose.Picture);
    At(side * pose.Offset.x, pose.Offset.y).Turned(pose.Degrees);
}

} // namespace velkit
