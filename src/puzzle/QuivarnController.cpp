/*
 * Runs the puzzle's level from load to unload and decides when it fails. It wires the scene's
 * controllers together, steps them each frame and counts lost stars. A wrong move costs its star
 * when it starts but fails the level only when it completes; other failures come in through
 * `LevelFailed`. Both end in `DoLevelFail`, which offers a revive after a delay, and `OnRevive`
 * puts the level back in play.
 */
#include "puzzle/QuivarnController.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameCamera/CameraSystem.h"
#include "Velkit/Gameplay/GameBackgroundSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/board/GridController.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/input/ArrowSelectionInputController.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/render/camera/QuivarnCameraController.h"
#include "puzzle/render/effects/TouchFeedbackController.h"

namespace puzzle {
namespace {

StarLevelSystem& StarMode() {
    return Systems().LevelSystem().StarMode();
}

ReviveType ReviveTypeFor(LevelFailReason reason) {
    switch (reason) {
    case LevelFailReason::OutOfStars:
        return ReviveType::OutOfStars;
    case LevelFailReason::BombDepleted:
        return ReviveType::BombDepleted;
    }
    // A reason without a case above ends here, so a new one needs its own before it can lead to a
    // revive.
    throw ArgumentError(fmt::format("reason: No revive type exists against level fail reason {}", reason));
}

} // namespace

void QuivarnController::Initialize() {
    // A second call would wire the controllers and subscribe to the analytics providers again.
    if (IsInitialized()) {
        return;
    }
    GameControllerWith::Initialize();
    QuivarnRefs& refs = GameRefs();
    _arrowPrefabsSo.Initialize();
    refs.GridController->Initialize(*refs.ArrowsController);
    refs.ArrowsController->Initialize(*refs.GridController, *this, *refs.CameraController, _arrowPrefabsSo);
    refs.CameraController->Initialize(*refs.ArrowSelectionInputController, *refs.GridController);
    refs.ArrowSelectionInputController->Initialize(*refs.CameraController, *refs.GridController,
                                                   *refs.TouchFeedbackController);
    Systems().GameBackgroundSystem().InitializeRefs(*refs.GameBackgroundRefs);
    Systems().AnalyticsSystem().Providers().Subscribe(*this);
}

void QuivarnController::LoadGame() {
    GameControllerWith::LoadGame();
    // One level can follow another with no unload between them.
    _level.Reset();
    UIBlockerHandler::RemoveBoardTags();

    QuivarnRefs& refs = GameRefs();
    refs.GameContainer->SetActive(true);
    refs.GridController->LoadGame();
    refs.ArrowsController->LoadGame();
    refs.ArrowSelectionInputController->LoadGame();
    refs.CameraController->SetupCamera();
    _starsLost = 0;
    _isLevelFailed = false;
}

void QuivarnController::RestartGame() {
    _level.Reset();
    UIBlockerHandler::RemoveLevelTags();
}

void QuivarnController::UnLoadGame() {
    GameControllerWith::UnLoadGame();
    _level.Reset();
    QuivarnRefs& refs = GameRefs();
    refs.ArrowsController->Reset();
    refs.GridController->UnLoadGame();
    refs.GameContainer->SetActive(false);
    refs.CameraController->UnloadCamera();
    UIBlockerHandler::RemoveLevelTags();
}

void QuivarnController::OnUpdate() {
    // An active `GameContainer` marks a loaded level: `LoadGame` switches it on and `UnLoadGame`
    // off.
    if (!IsInitialized() || !GameRefs().GameContainer->IsActive()) {
        return;
    }
    QuivarnRefs& refs = GameRefs();
    refs.ArrowSelectionInputController->CheckForArrowSelection();
    refs.CameraController->UpdateCamera();
    refs.ArrowsController->UpdateArrows();
    refs.GridController->UpdateGrid();
}

bool QuivarnController::IsOutOfStars() const {
    // With 3 stars in the level, the third wrong move makes this true.
    return _starsLost >= StarMode().StarsCount();
}

void QuivarnController::WrongMoveStarted(int arrowId) {
    // Arrows that bump after the last star or a failure cost nothing more.
    if (IsOutOfStars() || _isLevelFailed) {
        return;
    }
    // The kit takes the level's rate of stars, or none once too few are left to pay it; the bump counts here anyway.
    StarMode().StarSystem().WrongMoveDedected();
    ++_starsLost;
    LogStarLost(arrowId);
    // The tag is set at once, though the level fails only in `WrongMoveCompleted`; `OfferRevive`
    // takes it off.
    if (IsOutOfStars()) {
        UIBlockerHandler::AddTag(UIBlockerTag::ArrowWrongMove);
    }
}

void QuivarnController::LogStarLost(int arrowId) const {
    const BaseArrow* arrow = GameRefs().ArrowsController->GetBaseArrow(arrowId);
    // An arrow that is not found is logged as `Simple`.
    const ArrowMechanicType mechanic = arrow ? arrow->MechanicType() : ArrowMechanicType::Simple;
    // `_starsLost` is already raised, so the first loss reads "star_lost_1".
    Systems().AnalyticsSystem().LogLevelStepComplete(fmt::format("star_lost_{}", _starsLost),
                                                     "wrong_move_" + ToLower(NameOf(mechanic)), "");
}

void QuivarnController::WrongMoveCompleted() {
    if (IsOutOfStars()) {
        DoLevelFail(LevelFailReason::OutOfStars);
    }
}

void QuivarnController::LevelFailed(LevelFailReason failReason, int /*arrowId*/) {
    DoLevelFail(failReason);
}

void QuivarnController::DoLevelFail(LevelFailReason reason) {
    // `exchange` sets the flag and returns its old value, so only the first failure gets through
    // until a revive or a load clears it.
    if (std::exchange(_isLevelFailed, true)) {
        return;
    }
    GameRefs().ArrowsController->OnLevelFailed();
    Systems().SoundSystem().PlaySoundEffect(SoundType::LevelFail);
    // A bomb has shaken the camera already.
    if (reason != LevelFailReason::BombDepleted) {
        Systems().CameraSystem().ShakeCamera(CameraShakeType::Hard);
    }
    UIBlockerHandler::AddTag(UIBlockerTag::LevelFailed);
    // Bound to `_level`: if the level is reset during the delay, no offer follows.
    tween::DelayedCall(_level, ReviveOfferDelaySeconds, [this, reason] { OfferRevive(reason); });
}

void QuivarnController::OfferRevive(LevelFailReason reason) {
    // The two tags come off on either side of `ShowRevive`: after a loss by stars, one blocker is
    // still set while the offer opens.
    UIBlockerHandler::RemoveTag(UIBlockerTag::LevelFailed);
    Systems().ReviveSystem().ShowRevive(
        ReviveTypeFor(reason),
        Bind(_level, [this](ReviveType type, ReviveSelection selection) { OnRevive(type, selection); }));
    UIBlockerHandler::RemoveTag(UIBlockerTag::ArrowWrongMove);
}

void QuivarnController::OnRevive(ReviveType reviveType, ReviveSelection reviveSelection) {
    // Cleared so that wrong moves count and the level can fail again.
    _isLevelFailed = false;
    const int stars = Systems().ReviveSystem().GetReviveReward(reviveSelection);
    if (reviveType == ReviveType::OutOfStars) {
        // With 3 stars and a reward of 1, 2 count as lost and the next wrong move uses up the
        // last; a reward above 3 stops at 0.
        _starsLost = std::max(0, StarMode().StarsCount() - stars);
        StarMode().StarSystem().AddStars(stars);
    }
    // Called for either revive type; after a bomb the star count stays as it was.
    GameRefs().ArrowsController->OnRevived(reviveType, stars);
}

void QuivarnController::ApplyBooster(BoosterType boosterType) {
    GameRefs().ArrowsController->Boosters().Apply(boosterType);
}

void QuivarnController::ApplyColorPalette(ColorPaletteType paletteType) {
    GameRefs().ArrowsController->ApplyColorPalette(paletteType);
}

} // namespace puzzle
