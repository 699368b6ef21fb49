/*
 * Sends one eraser along each stroke that the target arrow supplies, starting them one after
 * another. Each eraser flies to the first point of its path, reports its arrow as it lands, then
 * rubs along the path, lifts off, shrinks and destroys itself. The use counts as complete when the
 * last eraser lands, so rubbing and exit still play after that.
 */
#include "Velkit/Booster/Kinds/EraserProductionObject.h"

#include "Velkit/Particles/BoardEffects.h"
#include "engine/tween/Tweens.h"
#include "puzzle/contracts/IBaseArrow.h"

namespace velkit {
namespace {

/// The corner of the picture that touches the board.
constexpr Vec2 RubbingEnd{0.27f, 0.24f};
constexpr float WidthInCells = 2.6f;

} // namespace

void EraserProductionObject::PlayBoosterProduction(const EraserApplicationData& data, Action onComplete) {
    const std::vector<puzzle::ArrowErasingData> strokes = data.TargetArrow->GetArrowErasingData();
    // With no strokes there is no last eraser to report the end, so it is reported here and the
    // loop below does nothing.
    if (strokes.empty()) {
        onComplete();
    }
    float delay = 0;
    for (const puzzle::ArrowErasingData& stroke : strokes) {
        // Only the last stroke carries `onComplete`, which keeps it to a single call. Each
        // approach takes the same `TailReachDuration`, so the eraser that starts last also lands
        // last.
        const Action afterwards = &stroke == &strokes.back() ? onComplete : nullptr;
        // The closure holds copies, because the record and the list of strokes are gone when it
        // runs. The arrow is reported before the use is completed.
        const Action onPlaced = [erase = data.OnEraserPlaced, arrowId = stroke.ArrowId, afterwards] {
            Invoke(erase, arrowId);
            Invoke(afterwards);
        };
        tween::DelayedCall(*this, delay, [this, stroke, onPlaced] { Place(stroke, onPlaced); }).Unscaled(false);
        // Starts are staggered: with a spacing of 0.2 seconds, three erasers would set off at 0,
        // 0.2 and 0.4.
        delay += _dataConfig.DelayBetweenErasersSpawning;
    }
}

EraserProductionObject::EraserViewRefs EraserProductionObject::AddEraser() {
    Node& node = GetNode().AddChild("Eraser");
    Node& picture = BoardEffects::AddPicture(node, "boosters/eraser", WidthInCells, RubbingEnd).GetNode();
    // The crumbs hang from the moving node and not from the picture, so they follow the path
    // without sharing the picture's scrubbing swing.
    auto& crumbs = node.AddChild("Crumbs").Add<ParticleSystem>(ParticleEffect{
        .Picture = "particles/dot",
        .PlayOnEnable = false,
        .Looping = true,
        .PerSecond = 55,
        .Lifetime = {0.25f, 0.45f},
        .Speed = {2, 5},
        .Size = {0.14f, 0.3f},
        .Colors = {Color::Hex(0xFF7A85), Color::Hex(0xF5455C)},
        .Gravity = {0, -9},
        .Drag = 3,
        .SizeOverLife = {1, 1, 0},
    });
    crumbs.GetNode().AddChild("Trail").Add<ParticleSystem>(ParticleEffect{
        .Picture = "particles/puff",
        .PlayOnEnable = false,
        .Looping = true,
        .PerUnitMoved = 3,
        .Lifetime = 0.35f,
        .Size = {0.7f, 1},
        .Rotation = {0, 360},
        .Colors = {Color::Hex(0xFF9AA3, 0.35f)},
        .ColorOverLife = Gradient::FadeOut(),
    });
    return {node, picture, crumbs};
}

void EraserProductionObject::Place(const puzzle::ArrowErasingData& stroke, Action onPlaced) {
    const EraserViewConfig& config = _dataConfig;
    const EraserViewRefs eraser = AddEraser();
    Node& node = *eraser.Transform;
    // The path needs at least one point; `at` throws on an empty one.
    const Vec3 tail = stroke.PathPoints.at(0);
    node.SetPosition(tail + config.EraserObjectOffset);
    node.SetEuler(config.EraserStartRotation);
    node.SetLocalScale(config.EraserStartSize);

    // Moving, turning and scaling share this time, while the picture itself grows from nothing to
    // full size in the first half of it.
    const float seconds = config.TailReachDuration;
    tween::Sequence(node)
        .Append(tween::Move(node, tail, seconds).Ease(config.TailReachEase))
        .Join(tween::Rotate(node, config.TailReachRotation, seconds).Ease(config.TailReachRotationEase))
        .Join(tween::Scale(node, config.TailReachSize, seconds))
        .Join(tween::Scale(eraser.Picture, 1, seconds / 2).From(0.0f))
        .OnComplete([this, eraser, stroke, onPlaced] {
            // Rubbing starts before the report, so the crumbs are already playing when the arrow's
            // callback runs.
            Rub(eraser, stroke);
            onPlaced();
        });
}

void EraserProductionObject::Rub(const EraserViewRefs& eraser, const puzzle::ArrowErasingData& stroke) {
    const EraserViewConfig& config = _dataConfig;
    Node& node = *eraser.Transform;
    eraser.Particle->Play();
    // The swing of 16 degrees takes 0.07 seconds each way and repeats without end, so it has to be
    // killed once the path is done.
    const Tween scrub = tween::LocalRotate(eraser.Picture, {0, 0, 16}, 0.07f).Loops(tween::Forever, LoopType::Yoyo);

    // The eraser leaves from the last point by the same offset at which it arrived over the first.
    const Vec3 lifted = stroke.PathPoints.back() + config.EraserObjectOffset;
    tween::Sequence(node)
        .Append(tween::Path(node, stroke.PathPoints, stroke.EraseDuration).Ease(Ease::Linear))
        .AppendCallback([eraser, scrub] {
            scrub.Kill();
            eraser.Particle->Stop();
        })
        .Append(tween::Move(node, lifted, config.ExitDuration).Ease(config.ExitEase))
        .Join(tween::Rotate(node, config.EraserStartRotation, config.ExitDuration).Ease(config.TailReachRotationEase))
        .Join(tween::Scale(node, config.EraserStartSize, config.ExitDuration))
        .Append(tween::Scale(node, config.EraserExitScale, config.EraserExitWithScaleDuration).Ease(Ease::InBack))
        .OnComplete([&node] { node.Destroy(); });
}

} // namespace velkit
