// How a body answers: its colours, its swells, and the marks of the boosters.

#include "puzzle/arrows/body/Arrow.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/tween/Tweens.h"
#include "puzzle/arrows/props/IArrowProp.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/ArrowRendererConfigs.h"
#include "puzzle/contracts/IBaseArrow.h"
#include "puzzle/render/arrows/BaseArrowHead.h"
#include "puzzle/render/arrows/BaseLineRenderer.h"

namespace puzzle {

// Kills the running colour blend first, since its next step would paint over the new colour. A
// wrong move spares the reverting blink, because `WrongMoveDone` comes through here and then asks
// whether that blink is still playing.
void Arrow::ChangeState(ArrowState state, bool isRefresh) {
    _colorSequence.Kill();
    if (state != ArrowState::WrongMove) {
        // A blink that ran on would paint over the new state.
        _revertingColorSequence.Kill();
    }
    _arrowState = state;
    // On a refresh, a wrong move whose colour reverts is painted as Normal, the colour its blink
    // ends in. The stored state stays WrongMove, and that is also what the props are told.
    const bool hasBlinkedAway = isRefresh && state == ArrowState::WrongMove && _baseArrow->CanRevertWrongMoveColor();
    const Color color = ColorOf(hasBlinkedAway ? ArrowState::Normal : state);
    SetColor(color);
    for (const auto& prop : _props) {
        prop->OnArrowStateChanged(state, color);
    }
}

// Passes the current state back through `ChangeState` as a refresh, so that colours are looked up
// anew without a change of state. The Zap theme goes on after that, but not over a hint, which has
// put the body on the plain material.
void Arrow::ApplyTheme() {
    _pathLine->SetColor(_configs->GetPathColor());
    ChangeState(_arrowState, true);
    const ArrowBehaviour behaviour = _baseArrow->BehaviourType();
    if (behaviour == ArrowBehaviour::Zap && _arrowState != ArrowState::Hint) {
        _lineRenderer->ApplyTheme(_baseArrow->MechanicType(), behaviour);
        _arrowHead->ApplyTheme(_baseArrow->MechanicType(), behaviour);
    }
}

void Arrow::ApplyColorPalette() {
    ApplyTheme();
}

Color Arrow::ColorOf(ArrowState state) const {
    return _configs->GetColor(state, _baseArrow->MechanicType(), _baseArrow->BehaviourType(), _arrowData.ColorType);
}

void Arrow::SetHeadColor(Color color) {
    _arrowHead->SetColor(color);
}

void Arrow::SetBodyColor(Color color) {
    _lineRenderer->SetColor(color);
}

void Arrow::SetColor(Color color) {
    SetBodyColor(color);
    SetHeadColor(color);
}

void Arrow::ChangeArrowColor() {
    _colorSequence.Kill();
    // A combo replaces the blend altogether: the body takes the combo's material and only the head
    // is given a colour. Going on to the tween would paint both over with the Exit and Normal
    // colours.
    if (_configs->CanApplyComboTexture() && _baseArrow->CanApplyComboTexture()) {
        const ArrowComboGradientData& combo = _configs->GetComboGradientData();
        _lineRenderer->ChangeMaterial(combo.ArrowMaterial);
        SetHeadColor(combo.HeadColor);
        return;
    }
    tween::Colors(_use, ColorOf(ArrowState::Exit), ColorOf(ArrowState::Normal), _configs->blinkColorRecoverDelay,
                  [this](Color color) {
                      SetColor(color);
                      for (const auto& prop : _props) {
                          prop->SetColor(color);
                      }
                  });
}

// Runs when a bump turns back. An arrow that blinks once and is already in WrongMove leaves at the
// top, so a second bump changes neither its material nor its colour.
void Arrow::WrongMoveDone() {
    if (_arrowState == ArrowState::WrongMove && _baseArrow->WrongMoveBlinkOnce()) {
        return;
    }
    SetBoosterMaterial();
    ChangeState(ArrowState::WrongMove);
    _baseArrow->WrongMoveDone();
    // A blink still under way is left to finish rather than started again, so quick repeated bumps
    // do not hold the arrow at the first colour.
    if (!_baseArrow->CanRevertWrongMoveColor() || _revertingColorSequence.IsPlaying()) {
        return;
    }
    const auto blend = [this, from = ColorOf(ArrowState::WrongMove),
                        to = ColorOf(ArrowState::WrongMoveBlink)](float t) { SetColor(Lerp(from, to, t)); };
    // The end of the blink restores the material and the Normal colour but not the state, which
    // stays WrongMove. `ChangeState` allows for this when it refreshes.
    _revertingColorSequence = tween::Float(_use, 0, 1, _configs->MechanicWrongBlinkDelay, blend)
                                  .Ease(_configs->MechanicWrongBlinkEase)
                                  .OnComplete([this] { SetDefaultMaterial(); });
}

void Arrow::ArrowGotHit() {
    if (_baseArrow->CanApplyHitColor()) {
        // The hit colour fades either to Normal or to the colour of the state the arrow is in, so
        // a marked arrow can get its mark's colour back. The state itself is not touched.
        const ArrowState settled = _baseArrow->CanRevertHitToNormalColor() ? ArrowState::Normal : _arrowState;
        _colorSequence.Kill();
        _colorSequence = tween::Colors(_use, ColorOf(ArrowState::Hit), ColorOf(settled), _configs->HitColorRecoverDelay,
                                       [this](Color color) { SetColor(color); })
                             .Ease(Ease::InOutSine);
    }
    const LineRendererConfig& line = _lineRenderer->Config();
    const ArrowBehaviour behaviour = _baseArrow->BehaviourType();
    _arrowHitSequence.Kill();
    _arrowHitSequence = PlaySwell({line.GetHitBupOutWidth(behaviour), line.GetArrowHeadHitMaxSize(behaviour),
                                   _configs->HitBupOutDuration, _configs->HitBupInDuration});
}

void Arrow::ArrowBupEffect() {
    const LineRendererConfig& line = _lineRenderer->Config();
    _bupSequence.Kill();
    _bupSequence =
        PlaySwell({line.BupOutWidth, line.ArrowHeadMaxSize, _configs->BupOutDuration, _configs->BupInDuration});
}

// Width and head grow together, then shrink together. The way out starts from the present width,
// so a swell that cuts another short does not jump, and the way back ends at the defaults, so
// repeated swells do not add up: cut short at 0.3 with a peak of 0.4 and a default of 0.2, the
// width runs 0.3, 0.4, 0.2.
Tween Arrow::PlaySwell(const Swell& swell) {
    const auto setWidth = [this](float width) { SetWidth(width); };
    const ArrowConfigs& configs = *_configs;
    return tween::Sequence(_use)
        .Append(tween::Float(_use, _lineRenderer->StartWidth(), swell.Width, swell.OutDuration, setWidth)
                    .Ease(configs.BupOutEase))
        .Join(tween::Scale(_headTransform, swell.HeadSize, swell.OutDuration).Ease(configs.ArrowHeadBupOutEase))
        .Append(tween::Float(_use, swell.Width, _defaultLineWidth, swell.InDuration, setWidth).Ease(configs.BupInEase))
        .Join(tween::Scale(_headTransform, _defaultHeadSize, swell.InDuration).Ease(configs.ArrowHeadBupInEase));
}

// Width and head size are put back by hand, since a swell killed halfway would leave the body at
// whatever size it had reached.
void Arrow::ResetBupEffect() {
    _bupSequence.Kill();
    SetWidth(_defaultLineWidth);
    _headTransform->SetLocalScale(_defaultHeadSize);
}

void Arrow::SetWidth(float width) {
    _lineRenderer->SetEndWidth(width);
    _lineRenderer->SetStartWidth(width);
}

/// The plain material, on which a state's colour shows true.
void Arrow::SetBoosterMaterial() {
    _arrowHead->SetMaterialByType(ArrowMechanicType::Simple, ArrowBehaviour::None);
    _lineRenderer->SetMaterialByType(ArrowMechanicType::Simple, ArrowBehaviour::None);
}

void Arrow::SetDefaultMaterial() {
    _arrowHead->SetMaterialByType(_baseArrow->MechanicType(), _baseArrow->BehaviourType());
    _lineRenderer->SetMaterialByType(_baseArrow->MechanicType(), _baseArrow->BehaviourType());
    const Color color = ColorOf(ArrowState::Normal);
    SetColor(color);
    for (const auto& prop : _props) {
        prop->SetColor(color);
    }
}

// The material is changed before the state, so that the colour `ChangeState` paints lands on the
// plain material.
void Arrow::HighlightForBooster(ArrowState state) {
    ArrowBupEffect();
    SetBoosterMaterial();
    ChangeState(state);
}

// A hint needs all that the wand needs, so an arrow that is moving, blocked or already under the
// wand is refused one.
bool Arrow::CanShowHint() const {
    return _arrowState != ArrowState::Hint && CanApplyWand();
}

void Arrow::ShowHint() {
    if (_arrowState == ArrowState::Hint) {
        return;
    }
    Systems().SoundSystem().PlaySoundEffect(SoundType::Hint);
    HighlightForBooster(ArrowState::Hint);
    _baseArrow->ActiveGridPath(true);
}

bool Arrow::CanApplyWand() const {
    return _arrowState != ArrowState::Wand && !IsMoving() && IsPathClear();
}

// The state becomes Wand at once, though the arrow leaves only after the delay. In between, the
// checks for hint, wand, eraser and ashes all refuse it.
void Arrow::ApplyWand() {
    if (_arrowState == ArrowState::Wand) {
        return;
    }
    Systems().SoundSystem().PlaySoundEffect(SoundType::Hint);
    HighlightForBooster(ArrowState::Wand);
    // `StartExit` is called here without `BeginMove`, which otherwise fills the queue. `StartMove`
    // reads the queue to choose the path and the target, so it must be filled by then.
    FillTurnQueue();
    tween::DelayedCall(_use, _configs->WandArrowReleaseDelay, [this] {
        PlayLightImpact();
        PlayMoveSound();
        StartExit();
    });
}

bool Arrow::CanApplyEraser() const {
    return _arrowState != ArrowState::Eraser && _arrowState != ArrowState::Wand;
}

void Arrow::ShowEraserFeedback() {
    HighlightForBooster(ArrowState::Eraser);
}

// Stricter than the eraser, which may be used on a moving arrow.
bool Arrow::CanBeAshes() const {
    return CanApplyEraser() && _arrowState != ArrowState::Ashes && !IsMoving();
}

} // namespace puzzle
