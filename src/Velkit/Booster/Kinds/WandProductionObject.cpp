/*
 * Raises a wand over the board, casts sparks at the targets one after another and takes the wand
 * away again. PlayBoosterProduction places and shows it, then starts Cast, a coroutine that spaces
 * out the sparks and waits for the exit animation before it reports completion. Released sparks
 * fly on their own and return to a pool when they land; Cast does not wait for their arrival.
 */
#include "Velkit/Booster/Kinds/WandProductionObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/Particles/BoardEffects.h"
#include "Velkit/Particles/ParticlesUtilitySystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/render/Camera.h"

namespace velkit {
namespace {

constexpr auto HideTrigger = "HideWand";
constexpr auto ExitState = "WandExit";

/// Over a larger board the sparks speed up, to cross the screen in the same time.
constexpr float UsualCameraSize = 16;

// The picture is one unit wide. It is held by its handle, and casts from its star.
constexpr Vec2 Handle{0.16f, 0.17f};
constexpr Vec3 Star{0.47f, 0.48f, 0};
/// Where it is held, so that the star is over the lower middle of the screen.
constexpr Vec3 Hold{-0.3f, -1.5f, 0};

// The entrance leads into a wave that loops until the hide trigger. The exit begins at 12 degrees,
// near the middle of the wave's 0 to 26, so coming from the wave the short blend has at most 14
// degrees to make up.
void AddWandStates(Animator& animator, Node& wand) {
    const Clip enter = Clip()
                           .Move(wand, {{0, {-0.6f, -1.2f}}, {0.35f, {0, 0}, Ease::OutCubic}})
                           .Scale(wand, {{0, 0}, {0.35f, 1, Ease::OutBack}})
                           .Rotate(wand, {{0, -40}, {0.35f, 55}, {0.5f, 0, Ease::InQuad}});
    const Clip wave = Clip().Rotate(wand, {{0, 0}, {0.16f, 26}, {0.32f, 0}}).Loop();
    const Clip leave =
        Clip().Scale(wand, {{0, 1}, {0.3f, 0, Ease::InBack}}).Rotate(wand, {{0, 12}, {0.3f, -50, Ease::InQuad}});
    animator.AddState("WandEnter", enter, {.Then = "WandCast"})
        .AddState("WandCast", wave)
        .AddState(ExitState, leave, {.Blend = 0.08f})
        .AddTransition({.To = ExitState, .Trigger = HideTrigger});
}

} // namespace

void WandProductionObject::OnCreate() {
    _wandTransform = GetNode().AddChild("Wand");
    _wandTransform->SetActive(false);
    Node& wand = BoardEffects::AddPicture(*_wandTransform, "boosters/wand", 1, Handle).GetNode();
    wand.SetLocalPosition(Hold);
    // The burst is a child of the wand picture, so the point that sparks start from follows the
    // wave.
    _particlesStartPoint = BoardEffects::AddBurst(wand, BoardEffects::Violet);
    _particlesStartPoint->GetNode().SetLocalPosition(Star);
    _particlesStartPoint->GetNode().SetLocalScale(0.2f);
    _wandAnimator = _wandTransform->Add<Animator>();
    AddWandStates(*_wandAnimator, wand);

    const auto spark = [](Node& parent) -> ParticleSystem& { return AddComet(parent, BoardEffects::Violet); };
    // The pool needs this object's node, so it is built here and not with the member. Its sparks
    // belong to that node and not to the wand, so hiding the wand does not cut off those still in
    // flight.
    _wandParticlePool.emplace(GetNode(), spark, 3, 10);
}

void WandProductionObject::PlayBoosterProduction(const WandApplicationData& data, Action onComplete) {
    _wandTransform->SetPosition(data.CameraPosition + _dataConfig.PositionOffset);
    _wandTransform->SetLocalScale(SizeByZoom(data, _dataConfig.WandSizeRange));
    _wandTransform->SetActive(true);
    StartRoutine(Cast(data, std::move(onComplete)));
}

// Takes its arguments by value because the coroutine outlives the call that started it; references
// would dangle after the first wait.
Routine WandProductionObject::Cast(WandApplicationData data, Action onComplete) {
    co_await RealSeconds(_dataConfig.WandCallbackDelay);
    Systems().SoundSystem().PlaySoundEffect(SoundType::WandIn);
    for (const WandArrowData& target : data.ArrowsData) {
        ReleaseParticle(data, target);
        // `target` refers into the list itself, so comparing addresses finds the last element even
        // if two targets hold equal values. Three targets wait the spark gap twice and then the
        // exit delay; with none, the loop is skipped and the wand goes straight to its exit.
        const bool isLast = &target == &data.ArrowsData.back();
        co_await Seconds(isLast ? _dataConfig.WandDelayBeforeExitAnimation : _dataConfig.DelayInWandParticles);
    }

    _wandAnimator->SetTrigger(HideTrigger);
    // The state is checked along with the time: just after the trigger the animator may still be
    // in the looping wave, whose own time could already have passed 1.
    co_await Until([this] { return _wandAnimator->IsInState(ExitState) && _wandAnimator->NormalizedTime() >= 1; });
    _wandTransform->SetActive(false);
    onComplete();
}

// Fires one spark from wherever the star is at this moment of the wave. Its width is worked out
// anew for each spark, so it follows a camera that zooms during the cast.
void WandProductionObject::ReleaseParticle(const WandApplicationData& data, const WandArrowData& target) {
    Systems().HapticSystem().PlayImpact(HapticImpact::Light);
    Systems().SoundSystem().PlaySoundEffect(SoundType::WandParticle);
    _particlesStartPoint->Play();

    const float width = SizeByZoom(data, _dataConfig.WandTrailsWidthRange);
    const Vec3 start = _particlesStartPoint->GetNode().Position();
    // The spark ends at the star's height, not the target's: from a star at height 8, a target at
    // (3, 0, 5) is met at (3, 8, 5).
    const Vec3 end{target.ParticleEndPosition.x, start.y, target.ParticleEndPosition.z};
    ParticleSystem& particle = _wandParticlePool->Get();
    // Placed and scaled before it is shown, so that a reused spark does not appear where it last
    // landed.
    particle.GetNode().SetPosition(start);
    particle.GetNode().SetLocalScale(width);
    particle.GetNode().SetActive(true);

    // Holds copies of the id and the callback, since a spark may land after Cast has ended and its
    // data is gone. The spark goes back to the pool before the callback runs, so a new cast
    // started from there can reuse it.
    const auto onReach = [this, &particle, end, width, arrowId = target.ArrowId, release = data.OnParticleReach] {
        BoardEffects::Burst(end, width * 2, BoardEffects::Violet);
        _wandParticlePool->Add(particle);
        Invoke(release, arrowId);
    };
    const WandViewConfig& config = _dataConfig;
    // A camera size of 16 or less keeps the configured speed; 24 makes it 1.5 times as fast.
    const float speed = config.WandParticlesMoveSpeed * std::max(1.0f, data.CameraDefaultSize / UsualCameraSize);
    ParticlesUtilitySystem::MoveParticleLikeFirework(particle.GetNode(), start, end, data.GridSize,
                                                     config.RandomPathPointsRange, config.RegionsOffsetVerticalPadding,
                                                     config.RegionsOffsetHorizontalPadding, speed,
                                                     config.PathParticlesEase, onReach);
}

// Uses the smaller of the default and the current camera size: 12 and 16 give 12, while a camera
// zoomed in to 10 gives 10. That size is then mapped from CameraOrthoRange onto `range`.
float WandProductionObject::SizeByZoom(const WandApplicationData& data, Vec2 range) const {
    // A board that is all in view already is not zoomed out for the wand.
    const float size = std::min(data.CameraDefaultSize, Systems().CameraSystem().Camera()->OrthographicSize());
    return ParticlesUtilitySystem::GetAdjustedSize(size, range, _dataConfig.CameraOrthoRange);
}

} // namespace velkit
