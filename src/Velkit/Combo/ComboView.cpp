/*
 * Animates the combo label through one sequence at a time: a bounce and slow shrink on success, or
 * a shake and fade on a break. Each sequence finishes in ResetView, which hides the node and
 * restores its alpha, scale and position for the next combo. A newer call kills the running
 * sequence before it starts its own.
 */
#include "Velkit/Combo/ComboView.h"

#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

// A single success is not yet a combo, so the label first appears as "x2".
constexpr int LowestShownCount = 2;
constexpr float BupSeconds = 0.1f;
constexpr float SpentScale = 0.5f;
constexpr float BreakFadeDelay = 0.25f;

} // namespace

void ComboView::Initialize() {
    Systems().ComboSystem().SetComboView(*this);
    ResetView();
}

void ComboView::ResetView() {
    _bupSequence.Kill();
    GetNode().SetActive(false);
    _canvasGroup->SetAlpha(1.0f);
    _comboTransform->SetLocalScale(1.0f);
    _comboTransform->SetLocalPosition({});
}

void ComboView::UpdateCombo(int comboCount, float comboWindow) {
    if (comboCount < LowestShownCount) {
        ResetView();
        return;
    }
    const ComboViewConfigs& configs = _viewConfigs;
    // With a base of 1.1, a multiplier of 0.05 and a maximum of 1.25, a count of 2 peaks at 1.2,
    // and a count of 4 would give 1.3 but is held at 1.25.
    const float peak = std::min(configs.BaseBupScale + configs.BupScaleMultiplier * static_cast<float>(comboCount),
                                configs.MaxBupScale);
    _bupSequence.Kill();
    GetNode().SetActive(true);
    // The killed sequence may have been part way through its fade, so the alpha is put back by
    // hand.
    _canvasGroup->SetAlpha(1.0f);
    // For a window of 3 s and a fade of 0.5 s, the bounce takes 0 to 0.1, the shrink 0.1 to 3 and
    // the fade 2.5 to 3, so the label vanishes as the window closes. The clamps to zero keep very
    // short windows from giving negative times.
    _bupSequence = tween::Sequence(*this)
                       .Append(tween::Scale(_comboTransform, peak, BupSeconds).Ease(Ease::OutBack))
                       .Append(tween::Scale(_comboTransform, SpentScale, std::max(comboWindow - BupSeconds, 0.0f))
                                   .Ease(Ease::InOutQuad))
                       .Insert(std::max(comboWindow - configs.FadeDuration, 0.0f),
                               tween::Fade(_canvasGroup, configs.FadeAlpha, configs.FadeDuration))
                       .OnComplete([this] { ResetView(); });
    _comboText->SetContent(fmt::format("x{}", comboCount));
    _comboParticleSystem->Play();
}

void ComboView::BreakCombo() {
    const ComboViewConfigs& configs = _viewConfigs;
    const tween::ShakeStyle style{
        .Vibrato = configs.ShakeVibrato, .Randomness = configs.ShakeRandomness, .FadeOut = false};
    _bupSequence.Kill();
    _bupSequence =
        tween::Sequence(*this)
            .Append(tween::ShakePosition(_comboTransform, configs.ShakeDuration, configs.ShakeStrength, style))
            .Insert(BreakFadeDelay, tween::Fade(_canvasGroup, configs.FadeAlpha, configs.ShakeDuration))
            .OnComplete([this] { ResetView(); });
}

} // namespace velkit
