/*
 * Places the racers on the stones and plays one step of the race. Initialize records how everybody
 * stands around the first stone, SetParticipantsPosition rebuilds that formation on a given stone,
 * and MoveToNextStep animates the way to the following one. The animation leaves the current stone
 * and the standing opponents' index unchanged, so SetParticipantsPosition has to be called again
 * before the next step. Routines and tweens share one scope, and resetting it ends them together.
 */
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyCourse.h"

#include "engine/tween/Tweens.h"

namespace velkit {

// Needs at least one stone. The offsets are appended, so a second call would leave a stale set in
// front of the new one.
void PoolPartyCourse::Initialize() {
    const Vec3 start = Steps.front()->StepPosition();
    _userOffset = UserAvatar->Root().LocalPosition() - start;
    for (const Ref<PoolPartyUserAvatar>& avatar : Avatars) {
        _offsets.push_back(avatar->Root().LocalPosition() - start);
    }
}

// Negative numbers are raised to 0 before the cast, which would otherwise turn them into huge
// indices. With 8 stones, -2 gives 0 and 12 gives 7.
std::size_t PoolPartyCourse::ClampStone(int stone) const {
    return std::min(static_cast<std::size_t>(std::max(stone, 0)), Steps.size() - 1);
}

void PoolPartyCourse::SetParticipantsPosition(int stone, bool withWave) {
    // Comes first, since a jump still playing would pull racers away from the places set below.
    _playing.Reset();
    _stone = ClampStone(stone);
    for (std::size_t index = 0; index < Steps.size(); ++index) {
        // Stones already passed are hidden; the current one and those ahead stay visible.
        Steps[index]->GetNode().SetActive(index >= _stone);
        Steps[index]->Reset();
    }

    const Vec3 stand = Steps[_stone]->StepPosition();
    // With 3 drop-outs per stone, stone 2 makes index 6 the first opponent standing. The limit
    // keeps the index within the list when the opponents run out.
    _fallersStartingIndex =
        std::min(_stone * static_cast<std::size_t>(_viewConfigs.DecreaseInAvatarPerStep), Avatars.size());
    for (std::size_t index = 0; index < Avatars.size(); ++index) {
        PoolPartyUserAvatar& avatar = *Avatars[index];
        avatar.Reset();
        avatar.Root().SetLocalPosition(stand + _offsets[index]);
        // Those who have dropped out are reset and moved too, but get no new face.
        if (index >= _fallersStartingIndex) {
            avatar.ForceUpdateSticker(RandomAvatar(), false);
        }
    }
    UserAvatar->Reset();
    UserAvatar->Root().SetLocalPosition(stand + _userOffset);
    if (withWave) {
        AvatarWaveAnimation();
    } else {
        UserAvatar->ForceUpdateSticker(velkit::UserAvatar(), true);
    }
}

void PoolPartyCourse::AvatarWaveAnimation() {
    float delay = 0;
    // Counts down without letting the unsigned index pass below zero. With 24 opponents and 6 gone
    // it visits 23 down to 6, so those who last longest pulse first, and the last pulse starts
    // after 0.425 seconds.
    for (std::size_t index = Avatars.size(); index-- > _fallersStartingIndex;) {
        ui::Node& face = Avatars[index]->ContainerTransform();
        tween::Sequence(_playing)
            .AppendInterval(delay)
            .Append(tween::Scale(face, 1.2f, 0.13f).Ease(Ease::OutSine))
            .Append(tween::Scale(face, 1.0f, 0.13f).Ease(Ease::InSine));
        delay += 0.025f;
    }
    UserAvatar->UpdateSticker(velkit::UserAvatar(), true);
}

void PoolPartyCourse::MoveToNextStep(bool won, Action onDone) {
    // Run in the shared scope, so a reset midway ends the step before `onDone` is reached.
    engine::StartRoutine(_playing, PlayStep(won, std::move(onDone)));
}

Routine PoolPartyCourse::PlayStep(bool won, Action onDone) {
    const std::size_t next = ClampStone(static_cast<int>(_stone) + 1);
    // Opponents from the first one standing up to this index fall. From index 6, a draw of 2 drops
    // 6 and 7, and 8 onwards jump. The draw is independent of the configured decrease, by which
    // SetParticipantsPosition later decides who is left.
    const std::size_t firstSurvivor =
        std::min(_fallersStartingIndex + static_cast<std::size_t>(Rng().Range(1, 4)), Avatars.size());
    std::vector<Ref<PoolPartyUserAvatar>> survivors;

    // A loss is played faster.
    if (won) {
        // On a win the player leads the jump, before any opponent moves.
        co_await RealSeconds(0.5);
        JumpAnimation(*UserAvatar, *Steps[next]);
        survivors.push_back(UserAvatar);
    }
    co_await RealSeconds(won ? 0.4 : 0.1);
    for (std::size_t index = firstSurvivor; index < Avatars.size(); ++index) {
        JumpAnimation(*Avatars[index], *Steps[next]);
        survivors.push_back(Avatars[index]);
        co_await RealSeconds(won ? 0.06 : 0.03);
    }
    co_await RealSeconds(won ? 0.3 : 0.1);
    if (!won) {
        FallGuyAnimation(*UserAvatar);
    }
    for (std::size_t index = _fallersStartingIndex; index < firstSurvivor; ++index) {
        FallGuyAnimation(*Avatars[index]);
        co_await RealSeconds(0.05);
    }
    // The stone sinks after the jumps and falls have been started, because both read their
    // positions from it.
    Steps[_stone]->PlaySinkAnimation();
    // Reaching the last stone starts the dance, also after a loss, though then without the player.
    if (next + 1 == Steps.size()) {
        PlayDanceAnimation(survivors);
    }
    // A fixed pause, shorter than a fall, which lasts at least 2.5 seconds; `onDone` can therefore
    // run while racers are still in the water.
    co_await RealSeconds(1.2);
    Invoke(onDone);
}

void PoolPartyCourse::JumpAnimation(PoolPartyUserAvatar& avatar, const PoolPartyStepView& to) {
    const PoolPartyProgressViewConfigs& configs = _viewConfigs;
    ui::Node& profile = avatar.ProfileTransform();
    // Keeps the racer's offset from the stone: from a stone at (0, 0) to one at (100, 300), a
    // racer at (40, -10) lands on (140, 290). The racer must still be standing on the current
    // stone.
    const Vec3 target = to.StepPosition() + avatar.Root().LocalPosition() - Steps[_stone]->StepPosition();
    const Vec3 lean =
        to.TileDirection() == poolparty::Direction::Left ? -configs.InitialRotaion : configs.InitialRotaion;
    const float leanEnds = configs.InitialScaleDownDuration + configs.InitialRotaionDuration;
    // The root travels while the profile scales and leans, so the motions don't overwrite each
    // other. Joined tweens start with the jump, inserted ones at a time counted from the start of
    // the sequence. The closing turn brings the profile upright after the shake.
    tween::Sequence(_playing)
        .Append(tween::Scale(profile, configs.InitialScaleDown, configs.InitialScaleDownDuration).Ease(Ease::OutBack))
        .Append(tween::LocalJump(avatar.Root(), target, configs.JumpPower, 1, configs.JumpDuration).Ease(Ease::OutQuad))
        .Join(tween::LocalRotate(profile, lean, configs.InitialRotaionDuration).Ease(Ease::Linear))
        .Join(tween::Scale(profile, configs.ScaleUp, configs.ScaleUpDuration).Ease(Ease::OutBack))
        .Insert(configs.InitialScaleDownDuration + configs.ScaleUpDuration,
                tween::Scale(profile, 1.0f, configs.DefaultScaleDuration).Ease(Ease::OutBack))
        .Insert(leanEnds, tween::LocalRotate(profile, Vec3(0), configs.DefaultRotaionDuration).Ease(Ease::Linear))
        .Insert(leanEnds + configs.DefaultRotaionDuration - 0.01f,
                tween::ShakeRotation(profile, configs.ShakeDurationDuration, configs.ShakeStrength, {.Vibrato = 0})
                    .Ease(Ease::OutQuad))
        .Append(tween::LocalRotate(profile, Vec3(0), 0.05f));
}

void PoolPartyCourse::FallGuyAnimation(PoolPartyUserAvatar& avatar) {
    const PoolPartyProgressViewConfigs& configs = _viewConfigs;
    ui::Node& profile = avatar.ProfileTransform();
    ui::Node& container = avatar.ContainerTransform();
    // The callbacks run long after this call has returned, so they capture their own Ref.
    const Ref<PoolPartyUserAvatar> faller = avatar;
    avatar.ForceUpdateDrowningStickerAndFrame(avatar.AvatarId(), avatar.FrameId());
    // With a jump of 0.5 seconds, the container starts to dip at 0.4, the splash comes at 0.5 and
    // the water effect at 0.6, when the dip ends. The racer then sinks further and is reset at the
    // end.
    tween::Sequence(_playing)
        .Append(
            tween::LocalJump(avatar.Root(), Steps[_stone]->GetFallPoint(), configs.JumpPower, 1, configs.JumpDuration)
                .Ease(Ease::InSine))
        .Join(tween::LocalRotate(profile, {-20, 0, configs.FallersRotationX.GetRandomValue()}, 0.2f).Ease(Ease::Linear))
        .Insert(0.05f, tween::Scale(profile, configs.ScaleUp, 0.25f).Ease(Ease::OutBack))
        .Insert(0.2f, tween::Scale(profile, 1.0f, 0.2f).Ease(Ease::InBack))
        .Insert(configs.JumpDuration - 0.1f, tween::LocalMoveY(container, -250, 0.2f).Ease(Ease::Linear))
        .InsertCallback(configs.JumpDuration, [faller] { faller->SetSplashParticleState(true); })
        .AppendCallback([faller] { faller->SetWaterParticlesState(true); })
        .Append(tween::LocalMoveY(container, -700, 1).Ease(Ease::InSine))
        .Join(tween::ShakeRotation(profile, 0.5f, Vec3(0, 0, 10), {.Vibrato = 0})
                  .Ease(Ease::Linear)
                  .Loops(3, LoopType::Yoyo))
        .AppendInterval(1.5f)
        .OnComplete([faller] { faller->Reset(); });
}

void PoolPartyCourse::PlayDanceAnimation(std::vector<Ref<PoolPartyUserAvatar>> dancers) {
    // The list is taken by value, so shuffling it leaves the caller's order alone. Starts are 0.02
    // seconds apart in that random order.
    Rng().Shuffle(dancers);
    float delay = 0;
    for (const Ref<PoolPartyUserAvatar>& dancer : dancers) {
        ui::Node& profile = dancer->ProfileTransform();
        const auto height = static_cast<float>(Rng().Range(150, 200));
        const auto degrees = static_cast<float>(Rng().Range(-20, 20));
        // Loops without end; resetting the shared scope is what stops it.
        tween::Sequence(_playing)
            .Append(tween::LocalMoveY(profile, height, 0.25f))
            .Join(tween::Scale(profile, 1.2f, 0.25f))
            .Join(tween::LocalRotate(profile, {0, 0, degrees}, 0.25f))
            .Delay(delay)
            .Loops(tween::Forever, LoopType::Yoyo);
        delay += 0.02f;
    }
}

} // namespace velkit
