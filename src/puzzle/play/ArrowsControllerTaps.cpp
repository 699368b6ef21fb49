// What the arrows controller does with a tap, the player's or its own automatic one.

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/GameplayHud.h"
#include "puzzle/arrows/kinds/BombArrow.h"
#include "puzzle/board/Collections.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/contracts/ICameraHandler.h"
#include "puzzle/contracts/UIBlockerHandler.h"
#include "puzzle/play/ArrowsController.h"

namespace puzzle {

// The result means different things: a smart check returns whether the arrow left, while a plain
// tap returns true even for a wrong move. An armed eraser takes the tap before either is tried.
bool ArrowsController::TryExitingArrow(int arrowId, bool smartCheck) {
    BaseArrow* arrow = GetBaseArrow(arrowId);
    if (!arrow || IsStepped(*arrow)) {
        return false;
    }
    if (Systems().BoostersSystem().IsBoosterActive() == BoosterType::Eraser) {
        return _boosters->TryPlaceEraser(*arrow);
    }
    if (smartCheck) {
        return TrySmartExit(arrowId, *arrow);
    }
    TapPlainly(arrowId, *arrow);
    return true;
}

bool ArrowsController::IsStepped(BaseArrow& arrow) const {
    const std::vector<int> ids = arrow.GetArrowIds();
    // All bodies are checked because a move is listed under one id alone: an arrow with ids 4 and
    // 5 that moves under 4 must also refuse a tap on 5.
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return _movingArrows.contains(id); });
}

void ArrowsController::StartStepping(int arrowId) {
    // A second entry for the same arrow would have it stepped twice in each frame.
    if (BaseArrow* arrow = GetBaseArrow(arrowId); arrow && !IsStepped(*arrow)) {
        _movingArrows.insert(arrowId);
    }
}

bool ArrowsController::TrySmartExit(int arrowId, BaseArrow& arrow) {
    const bool hasLeft = arrow.TryExitingArrow(arrowId);
    // An arrow that cannot leave is not set moving, and the refusal is not registered as a move,
    // so it does not reach the combo; it still counts as the first tap.
    if (hasLeft) {
        OnInputStarted(true);
        StartStepping(arrowId);
        CheckLastArrow();
    }
    CheckFirstTap();
    return hasLeft;
}

void ArrowsController::TapPlainly(int arrowId, BaseArrow& arrow) {
    CheckFirstTap();
    const bool hasLeft = arrow.ExitArrow(arrowId);
    OnInputStarted(hasLeft);
    if (hasLeft) {
        CheckLastArrow();
    }
    // Wrong moves are stepped as well, until they report their end to ArrowMovementComplete.
    StartStepping(arrowId);
}

void ArrowsController::CheckFirstTap() {
    // The exchange sets the flag and gives its former value, so later taps return here.
    if (std::exchange(_isFirstArrowTapped, true)) {
        return;
    }
    if (IGameplayView* hud = FindGameplayView()) {
        hud->FirstTap();
    }
}

void ArrowsController::CheckLastArrow() {
    const auto isOnBoard = [](const auto& entry) { return entry.second->IsOnBoard(); };
    // Arrows may still be in the map while they slide away, so each is asked whether it is on the
    // board. An empty map also counts as none left.
    if (std::none_of(_arrowsDict.begin(), _arrowsDict.end(), isOnBoard)) {
        UIBlockerHandler::AddTag(UIBlockerTag::LastArrowExited);
    }
}

void ArrowsController::OnInputStarted(bool isSuccessful) {
    if (BaseArrow* bomb = isSuccessful ? FindUnseenBlastingBomb() : nullptr) {
        // The bomb must be on screen before it blasts, or the loss looks unfair.
        UIBlockerHandler::AddTag(UIBlockerTag::TargetedPanning);
        // Subscribers hear of the move only once the pan is over, so the bomb does not react
        // before it is seen. The tag meanwhile also holds back the automatic exits.
        _cameraHandler->PanToTargetPosition(bomb->GetPropPosition(-1), Bind(_level, [this] {
                                                _stateSubscription.Notify(&IArrowStateSubscription::OnInputStarted,
                                                                          true);
                                                UIBlockerHandler::RemoveTag(UIBlockerTag::TargetedPanning);
                                            }));
    } else {
        _stateSubscription.Notify(&IArrowStateSubscription::OnInputStarted, isSuccessful);
    }
    Systems().ComboSystem().RegisterMove(isSuccessful);
}

BaseArrow* ArrowsController::FindUnseenBlastingBomb() const {
    std::vector<BaseArrow*> unseen;
    for (const auto& [id, arrow] : _arrowsDict) {
        if (arrow->MechanicType() != ArrowMechanicType::Bomb) {
            continue;
        }
        auto& bomb = static_cast<BombArrow&>(*arrow);
        if (!bomb.IsGoingToBlast()) {
            continue;
        }
        // One blasting bomb in view is enough to need no pan; otherwise one of the unseen is
        // picked at random.
        if (bomb.IsVisibleInCameraView()) {
            return nullptr;
        }
        unseen.push_back(&bomb);
    }
    return unseen.empty() ? nullptr : collections::GetRandomItems(unseen, 1).front();
}

void ArrowsController::ScheduleAutoExit() {
    if (_configs->CanAutoExitWrongArrows) {
        // A newly scheduled pass covers whatever an earlier one left undone, so nothing is held
        // any more.
        _isAutoExitHeld = false;
        tween::DelayedCall(_level, _configs->AutoExitDelay, [this] { RunAutoExitPass(); });
    }
}

void ArrowsController::RunAutoExitPass() {
    // Goes by id, since TapPlainly can change the map under an iterator.
    for (int id = 0; id < _totalArrowsCount; ++id) {
        BaseArrow* arrow = GetBaseArrow(id);
        if (!arrow || !arrow->IsInteractable || !arrow->CanAutoExit() || IsStepped(*arrow)) {
            continue;
        }
        // Asked for each arrow, since an exit earlier in this pass can set off a bomb.
        if (IsLevelBeingLost()) {
            // Leaves the remaining arrows for OnRevived, which schedules a new pass.
            _isAutoExitHeld = true;
            return;
        }
        TapPlainly(id, *arrow);
    }
}

bool ArrowsController::IsLevelBeingLost() const {
    return _isAwaitingRevive || UIBlockerHandler::HasTag(UIBlockerTag::ArrowWrongMove) ||
           UIBlockerHandler::HasTag(UIBlockerTag::TargetedPanning) || UIBlockerHandler::HasTag(UIBlockerTag::BombBlast);
}

} // namespace puzzle
