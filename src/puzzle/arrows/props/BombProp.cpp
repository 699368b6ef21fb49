/*
 * Runs the bomb's picture, its move count and its explosion. The stored count changes at once,
 * while the number shown lags behind it during a count-up; FinishAnimations brings the two
 * together and fires the pending callback. A deduction or a new value stops the running bump
 * before it starts another, so that they do not overlap.
 */
#include "puzzle/arrows/props/BombProp.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace puzzle {
namespace {

// Two yoyo loops play out and back, so the whole takes twice `seconds`.
Tween SwellAndBack(Node& part, const BombBup& bup, float seconds) {
    return tween::Scale(part, bup.ScaleMultiplier, seconds).Ease(bup.Ease).Loops(2, LoopType::Yoyo);
}

} // namespace

BombProp::BombProp(const BombPropConfig& look, MeshRenderer& shell, WorldText& movesCountText, Node& explosionParticles)
    : _look(look), _meshRenderer(shell), _movesCountText(movesCountText), _explosionParticles(explosionParticles) {}

void BombProp::Initialize(const ArrowPropsConfigSO& propsConfig, const BombPropData& data) {
    _explosionParticles->SetActive(false);
    ShowTexture(_look.DefaultTexture);
    // The base stores the data before it calls UpdateProp, so the first number shown is already
    // the new one.
    ArrowDataProp::Initialize(propsConfig, data);
}

void BombProp::UpdateProp() {
    ShowCount(_Data.Moves);
}

bool BombProp::TryDeductMove() {
    if (_Data.Moves == 0) {
        return false;
    }
    _Data.Moves = TruncateToInt(_Data.Moves - 1.0);
    // The order matters: the count is lowered first so that this call shows the new number, and
    // the bump starts afterwards because this call stops bumps.
    FinishAnimations();
    PlayDropBup();
    return true;
}

void BombProp::Blast(Object& owner, Action onExploded) {
    _explosionParticles->SetActive(true);
    ShowTexture(_look.BlastTexture);
    Systems().CameraSystem().ShakeCamera(CameraShakeType::SuperHard);
    Systems().SoundSystem().PlaySoundEffect(SoundType::BombExplode);
    tween::DelayedCall(owner, _look.ExplosionCompleteTime, [explosion = _explosionParticles, onExploded] {
        // The explosion node may be gone by now, so it is tested before use; the callback runs
        // either way.
        if (explosion) {
            explosion->SetActive(false);
        }
        Invoke(onExploded);
    });
}

void BombProp::UpdateData(const BombPropData& data, Action onDataUpdated) {
    const int before = _Data.Moves;
    ArrowDataProp::UpdateData(data, std::move(onDataUpdated));
    if (data.Moves <= before) {
        FinishAnimations();
        return;
    }
    // Not FinishAnimations, which would show the final number and call back before the count-up
    // had begun.
    StopBup();
    ShowTexture(_look.DefaultTexture);
    CountUp(before, data.Moves, 0);
}

void BombProp::FinishAnimations() {
    StopBup();
    UpdateProp();
    InvokeOnce(_OnDataUpdated);
}

void BombProp::ShowTexture(Sprite texture) {
    _meshRenderer->SetTexture(texture);
    _meshRenderer->SetEmissionTexture(texture);
}

void BombProp::ShowCount(int count) {
    _movesCountText->SetContent(std::to_string(count));
}

void BombProp::StopBup() {
    _bupSequence.Kill();
    _countUpStep.Kill();
    _meshRenderer->GetNode().SetLocalScale(1);
    _movesCountText->GetNode().SetLocalScale(1);
}

void BombProp::PlayDropBup() {
    const auto bup = [](Node& part, const BombBup& style) {
        return SwellAndBack(part, style, style.Duration).Delay(style.StartDelay);
    };
    _bupSequence = tween::Sequence(*this)
                       .Append(bup(_meshRenderer->GetNode(), _look.Background))
                       .Join(bup(_movesCountText->GetNode(), _look.Text));
}

// Plays one step and calls itself for the next. With halves of 0.2 s and a pause of 0.065 s, going
// from 3 to 5 shows 4 at 0.2 s, ends that step at 0.4 s and shows 5 at 0.665 s; the callback
// follows once the last step ends.
void BombProp::CountUp(int from, int to, float delay) {
    if (from >= to) {
        InvokeOnce(_OnDataUpdated);
        return;
    }
    const int next = from + 1;
    const float seconds = _look.BupDurationOnRevive;
    _countUpStep = tween::Sequence(*this)
                       .AppendInterval(delay)
                       .Append(SwellAndBack(_meshRenderer->GetNode(), _look.Background, seconds))
                       .Join(SwellAndBack(_movesCountText->GetNode(), _look.Text, seconds))
                       .InsertCallback(delay + seconds, [this, next] { ShowCount(next); })
                       .OnComplete([this, next, to] { CountUp(next, to, _look.CounterUpdateDelay); });
}

} // namespace puzzle
