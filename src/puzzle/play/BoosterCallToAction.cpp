/*
 * Alternates between waiting and pulsing a booster's button. Update starts a delayed Show, Show
 * draws a booster and animates its button, and Stop ends the pulse, moves on to the next delay and
 * calls Update again. A move enters through OnMove, which restarts the wait or cuts a showing
 * pulse short. The delayed calls are tied to the level scope, which EndLevel resets before the
 * rest of the state.
 */
#include "puzzle/play/BoosterCallToAction.h"

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "puzzle/GameplayHud.h"
#include "puzzle/config/ArrowConfigs.h"

namespace puzzle {
namespace {

const ArrowConfigs& Settings() {
    return Configs::GameConfigs().ArrowConfigs();
}

bool FindsAMove(const BoosterProbability& entry) {
    return entry.BoosterType == BoosterType::Hint || entry.BoosterType == BoosterType::Wand;
}

// Prefers boosters the player owns. If none of these finds a move and the settings do not prefer
// the inventory, unlocked hints and wands join the list even when not owned.
std::vector<BoosterProbability> Candidates() {
    IBoosterSystem& boosters = Systems().BoostersSystem();
    std::vector<BoosterProbability> candidates;
    for (const BoosterProbability& entry : Settings().BoosterProbabilities) {
        if (boosters.IsBoosterUnlocked(entry.BoosterType) && boosters.IsBoosterInInventory(entry.BoosterType)) {
            candidates.push_back(entry);
        }
    }
    const bool ownsHelp = std::any_of(candidates.begin(), candidates.end(), FindsAMove);
    if (!candidates.empty() && (ownsHelp || Settings().InventoryPreference)) {
        return candidates;
    }
    // This adds no duplicates: the code gets here only when the list holds no hint and no wand.
    for (const BoosterProbability& entry : Settings().BoosterProbabilities) {
        if (FindsAMove(entry) && boosters.IsBoosterUnlocked(entry.BoosterType)) {
            candidates.push_back(entry);
        }
    }
    return candidates;
}

} // namespace

BoosterType BoosterCallToAction::ChooseBooster() {
    const std::vector<BoosterProbability> candidates = Candidates();
    if (candidates.empty()) {
        Log::Error("{}", NoBoosterToSuggest);
        return BoosterType::None;
    }
    float total = 0.0f;
    for (const BoosterProbability& candidate : candidates) {
        total += candidate.Probability;
    }
    // With weights 1 and 3 the draw lies between 0 and 4: 0.5 picks the first candidate, and 2.5
    // passes its sum of 1 and picks the second.
    const float draw = Rng().Range(0.0f, total);
    float sum = 0.0f;
    for (const BoosterProbability& candidate : candidates) {
        sum += candidate.Probability;
        if (sum >= draw) {
            return candidate.BoosterType;
        }
    }
    return candidates.back().BoosterType;
}

void BoosterCallToAction::OnMove(bool isWrongMove) {
    // A wrong move normally leaves a running wait alone. It counts when the settings say so, or
    // when no wait has begun since the last reset.
    if (!isWrongMove || Settings().CTAResetOnWrongMove || !_hasWaited) {
        Update();
    }
}

void BoosterCallToAction::Reset() {
    _boosterCTAWaitTween.Kill();
    _hasWaited = false;
    _boosterCTAIndex = 0;
    _isBoosterCTAActive = false;
}

void BoosterCallToAction::EndLevel() {
    _level.Reset();
    Reset();
    // Reset has already cleared the active flag but does not touch the button, so a separate flag
    // remembers that the pulse must be stopped.
    if (_isButtonPulsing) {
        StopButton();
    }
}

void BoosterCallToAction::Update() {
    if (!Settings().EnableBoosterCTA) {
        return;
    }
    if (_isBoosterCTAActive) {
        Stop();
        return;
    }
    _boosterCTAWaitTween.Kill();
    _boosterCTAWaitTween =
        tween::DelayedCall(_level, Settings().GetBoosterCTADelay(_boosterCTAIndex), [this] { Show(); });
    _hasWaited = true;
}

void BoosterCallToAction::Show() {
    _isBoosterCTAActive = true;
    _isButtonPulsing = true;
    // Kept in a member so that StopButton resets the same button that was animated.
    _currentBoosterCTA = ChooseBooster();
    if (IGameplayView* hud = FindGameplayView()) {
        hud->PlayBoosterAnimation(_currentBoosterCTA, "CTA");
    }
    tween::DelayedCall(_level, Settings().BoosterCTADuration, [this] { Stop(); });
}

void BoosterCallToAction::Stop() {
    StopButton();
    // Must be cleared before Update, which would otherwise call Stop again without end.
    _isBoosterCTAActive = false;
    ++_boosterCTAIndex;
    Update();
}

void BoosterCallToAction::StopButton() {
    _isButtonPulsing = false;
    if (IGameplayView* hud = FindGameplayView()) {
        hud->ResetBoosterAnimation(_currentBoosterCTA, "Default");
    }
}

} // namespace puzzle
