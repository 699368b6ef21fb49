/*
 * Drops a magnet in, draws a set of nodes to it and shrinks it away. Showing the magnet starts its
 * animator, whose event at 0.7 seconds calls OnAnimationAboutToComplete; that launches a tween
 * chain for each piece, and the end of the longest chain calls Leave. The pieces and the callback
 * wait in members between these steps, so the object holds the state of one use at a time.
 */
#include "Velkit/Booster/Kinds/MagnetProductionObject.h"

#include "Velkit/Particles/BoardEffects.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

// Shared by the exit clip and the hiding of the pieces, so that both end together.
constexpr float LeaveSeconds = 0.5f;
/// The size multiplier at which the magnet is drawn at its own size, four cells wide.
constexpr float FullSizeMultiplier = 37;

} // namespace

void MagnetProductionObject::OnCreate() {
    _magnet = GetNode().AddChild("Magnet");
    _magnet->SetActive(false);
    Node& picture = BoardEffects::AddPicture(*_magnet, "common/booster_magnet", 4).GetNode();
    auto& events = _magnet->Add<AnimationEvents>();
    events.Initialize(*this);

    const Clip enter = Clip()
                           .Scale(picture, {{0, 0}, {0.5f, 1, Ease::OutBack}})
                           .MoveY(picture, {{0, -10}, {0.7f, 0, Ease::OutCubic}})
                           .Event(0.7f, [&events] { events.OnAnimationAboutToComplete(); });
    // Loops for as long as the pieces are on their way; the "End" trigger set in Leave breaks it
    // off.
    const Clip pull = Clip().Rotate(picture, {{0, 0}, {0.08f, 10}, {0.24f, -10}, {0.32f, 0}}).Loop();
    const Clip leave = Clip().Scale(picture, {{0, 1}, {LeaveSeconds, 0, Ease::InBack}}).Event(LeaveSeconds, [&events] {
        events.OnAnimationComplete();
    });
    _animator = _magnet->Add<Animator>()
                    .AddState("Start", enter, {.Then = "Pull"})
                    .AddState("Pull", pull)
                    .AddState("End", leave);
}

void MagnetProductionObject::PlayBoosterProduction(const MagnetApplicationData& data, Action onComplete) {
    _affectedObjects = data.AffectedObjects;
    _onComplete = std::move(onComplete);
    // Switching the node off and on again restarts the animator at "Start", even if the magnet is
    // still showing from an earlier use.
    _magnet->SetActive(false);
    // The impact gives just the x; the magnet keeps its own height, and z is 0.
    _magnet->SetPosition({data.ImpactPosition.x, _magnet->Position().y, 0});
    // A multiplier of 18.5 gives a scale of 0.5, and so a magnet two cells wide.
    _magnet->SetLocalScale(data.BoosterSizeMultiplier / FullSizeMultiplier);
    _magnet->SetActive(true);
}

void MagnetProductionObject::OnAnimationAboutToComplete() {
    // Null references go first, because the loop below dereferences what is left.
    std::erase(_affectedObjects, Ref<Node>());
    Rng().Shuffle(_affectedObjects);
    const auto all = tween::Sequence(*this).OnComplete([this] { Leave(); });
    for (const Ref<Node>& piece : _affectedObjects) {
        all.Insert(0, Attract(*piece));
    }
}

// Builds one piece's chain: wobble, rise, jitter, a random pause, then the pull with its shrinking
// and turning alongside. With the default settings that is 0.2 + 0.5 + 0.5 + (0.15 to 0.3) + 0.5,
// or 1.85 to 2 seconds.
tween::Sequence MagnetProductionObject::Attract(Node& piece) {
    const MagnetViewConfig& config = _configs;
    const Vec2 spread = Rng().InsideUnitCircle() * config.AttractSpreadRange;
    // The random disc is laid flat, its y becoming z, so pieces end scattered around a point 0.5
    // above the magnet's position instead of on one spot.
    const Vec3 target = _magnet->Position() + Vec3(spread.x, 0.5f, spread.y);
    return tween::Sequence(*this)
        .Append(tween::ShakeRotation(piece, config.BlockWobbleDuration, config.BlockWobbleStrength))
        .Append(tween::MoveY(piece, config.FloatHeight, config.FloatDuration).Relative().Ease(config.FloatEase))
        .Append(tween::ShakePosition(piece, config.JitterDuration, config.JitterStrength, {config.JitterVibrato}))
        .AppendInterval(Rng().Range(0.15f, config.AttractRandomDelay))
        .Append(tween::Move(piece, target, config.AttractDuration).Ease(config.AttractEase))
        .Join(tween::Scale(piece, piece.LocalScale() * 0.35f, config.AttractDuration).Ease(config.ScaleEase))
        .Join(tween::Rotate(piece, {0, Rng().Range(-180.0f, 180.0f), 0}, config.AttractDuration).Relative());
}

// Runs once the pull is over. Completion is reported as the exit starts; the magnet itself is
// hidden half a second later by OnAnimationComplete.
void MagnetProductionObject::Leave() {
    _animator->SetTrigger("End");
    // The exchange empties the member at once, so the object holds no pieces between uses. A piece
    // may have been destroyed during the pull, hence the check.
    for (const Ref<Node>& piece : std::exchange(_affectedObjects, {})) {
        if (piece) {
            tween::DelayedCall(*piece, LeaveSeconds, [piece] { piece->SetActive(false); });
        }
    }
    InvokeOnce(_onComplete);
}

} // namespace velkit
