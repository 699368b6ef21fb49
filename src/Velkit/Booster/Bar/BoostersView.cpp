/*
 * Runs the booster bar during a level: slides its buttons in and out, passes an armed booster to
 * the host, and starts calls for attention and tutorials. Initialize has to come before the events
 * and the other calls, since it supplies the booster system and the host they use. Hiding and
 * sliding in share one flag and one scope of tweens. The slides move the buttons while a banner
 * moves their container, so the two can overlap without disturbing each other.
 */
#include "Velkit/Booster/Bar/BoostersView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Booster/BoosterContainerConfig.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "puzzle/contracts/UIBlockerHandler.h"

namespace velkit {
namespace {

namespace Blocker = puzzle::UIBlockerHandler;

/// Below the screen, even with the bar raised over a banner.
constexpr float StartPositionY = -600;
constexpr float MoveDelay = 0.15f;
constexpr float SlideInSeconds = 0.35f;
constexpr float SlideOutSeconds = 0.2f;
/// A portrait screen wider than this for its height is a tablet's.
constexpr float TabletAspect = 0.6f;

} // namespace

void BoostersView::Initialize(IBoosterSystem& boosterSystem, InGameViewBoosterHandler& inGameViewBoosterHandler) {
    _boosterSystem = boosterSystem;
    _inGameViewBoosterHandler = inGameViewBoosterHandler;
    // Stored before subscribing, so that a banner report finds the resting height in place. It has
    // to be read while the bar is not raised.
    _defaultContainerY = _boostersContainer->AnchoredPosition().y;
    for (const auto& button : _boosterUseViews) {
        button->Initialize(*this);
    }
    Systems().AdSystem().Subscribe(*this);
}

void BoostersView::Uninitialize() {
    for (const auto& button : _boosterUseViews) {
        button->Uninitialize();
    }
}

void BoostersView::RegisterEvents() {
    EventManager::OnBoosterExecutionCompleted().AddObserver(*this, &BoostersView::BoosterExecutionComplete);
    EventManager::OnActivateBoosterCTA().AddObserver(*this, &BoostersView::ActivateBoosterCTA);
    EventManager::OnDeactivateBoosterCTA().AddObserver(*this, &BoostersView::DeactivateBoosterCTA);
    EventManager::OnShowBoosterTutorial().AddObserver(*this, &BoostersView::ShowBoosterTutorial);
}

void BoostersView::UnregisterEvents() {
    EventManager::OnBoosterExecutionCompleted().RemoveObserver(*this);
    EventManager::OnActivateBoosterCTA().RemoveObserver(*this);
    EventManager::OnDeactivateBoosterCTA().RemoveObserver(*this);
    EventManager::OnShowBoosterTutorial().RemoveObserver(*this);
    // A tutorial still waiting for the board holds the board's input, and nothing else would give it back.
    if (_tutorial.IsRunning()) {
        _tutorial.Stop();
        Blocker::RemoveTag(puzzle::UIBlockerTag::BoosterTutorial);
    }
}

void BoostersView::UnSubscribe() {
    Systems().AdSystem().UnSubscribe(*this);
}

// Starts from below the screen wherever the buttons are now, unlike SlideIn alone, which carries
// on from their present height.
void BoostersView::Show() {
    for (const auto& button : _boosterUseViews) {
        button->BoosterTransform().SetAnchoredY(StartPositionY);
    }
    SlideIn();
}

void BoostersView::SlideIn() {
    _boostersHide = false;
    // Drops slides still under way, which would pull the same nodes the other way.
    _slides.Reset();
    float delay = SlideInSeconds;
    for (const auto& button : _boosterUseViews) {
        // Redrawn before it rises, so that it comes up with the present stock and price.
        button->UpdateState();
        tween::AnchoredMoveY(button->BoosterTransform(), 0, SlideInSeconds)
            .Ease(Ease::OutBack)
            .Delay(delay)
            .Owner(_slides);
        // Four buttons start at 0.35, 0.5, 0.65 and 0.8 s, and the last is in place at 1.15 s.
        delay += MoveDelay;
    }
}

void BoostersView::Hide() {
    // A second Hide returns here and leaves the running slides alone.
    if (std::exchange(_boostersHide, true)) {
        return;
    }
    _slides.Reset();
    float delay = 0;
    for (const auto& button : _boosterUseViews) {
        tween::AnchoredMoveY(button->BoosterTransform(), StartPositionY, SlideOutSeconds)
            .Ease(Ease::InBack)
            .Delay(delay)
            .Owner(_slides);
        delay += SlideOutSeconds / 2;
    }
}

void BoostersView::BoosterExecutionComplete() {
    // A booster that leaves the others usable has not hidden the bar, and then there is nothing to
    // bring back.
    if (_boostersHide) {
        SlideIn();
    }
}

BaseBoosterUseView* BoostersView::FindButton(BoosterType boosterType) const {
    for (const auto& button : _boosterUseViews) {
        if (button->BoosterType() == boosterType) {
            return button.Get();
        }
    }
    return nullptr;
}

Node* BoostersView::GetBoosterUseView(BoosterType boosterType) const {
    // Before Initialize there is no booster system, and the answer is null as for a booster
    // without a button.
    const BaseBoosterUseView* button = _boosterSystem ? FindButton(boosterType) : nullptr;
    return button ? &button->GetNode() : nullptr;
}

void BoostersView::UseBooster(BaseBoosterUseView& booster) {
    // A tap on one button ends the call on whichever button was making it.
    DeactivateBoosterCTA();
    booster.UseClicked();
}

void BoostersView::OnShowBooster(float impact) {
    if (_boosterSystem->DisablesOtherBoosters()) {
        Hide();
    }
    // IsBoosterActive answers with the active booster's type, not with a bool.
    _inGameViewBoosterHandler->ApplyBooster(_boosterSystem->IsBoosterActive(), impact);
}

void BoostersView::ActivateBoosterCTA(BoosterType boosterType) {
    // The whole row is quietened first, so a type without a button just ends the present call.
    DeactivateBoosterCTA();
    if (BaseBoosterUseView* button = FindButton(boosterType)) {
        tween::DelayedCall(*button, 0.05f, [button] { button->ActivateWarning(); });
    }
}

void BoostersView::DeactivateBoosterCTA() {
    for (const auto& button : _boosterUseViews) {
        button->DeactivateWarning();
    }
}

void BoostersView::ShowBoosterTutorial(BoosterType boosterType) {
    // Holds the board from the request on, not from the moment the tutorial appears. A new request
    // replaces a routine that is still waiting.
    Blocker::AddTag(puzzle::UIBlockerTag::BoosterTutorial);
    _tutorial.Stop();
    _tutorial = engine::StartRoutine(*this, AwaitTutorial(boosterType));
}

Routine BoostersView::AwaitTutorial(BoosterType boosterType) {
    co_await RealSeconds(0.5);
    // The streak's carrier starts at the same moment, and the board cannot take a booster until it has gone.
    co_await Until([] { return Blocker::Blockers().size() <= 1; });
    // The wait allows one blocker because this tutorial's own tag counts as one. The tag may have
    // been removed meanwhile, and the one left may be another's, so it is looked up again. When a
    // tutorial does open, the tag stays on.
    const bool isStillWanted = Blocker::HasTag(puzzle::UIBlockerTag::BoosterTutorial);
    if (isStillWanted && !CheckForTutorial(boosterType)) {
        Blocker::RemoveTag(puzzle::UIBlockerTag::BoosterTutorial);
    }
}

bool BoostersView::CheckForTutorial(BoosterType boosterType) {
    const BaseBooster* due = _boosterSystem->CanShowTutorial(boosterType) ? &_boosterSystem->GetBooster(boosterType)
                                                                          : _boosterSystem->CheckForBoostersTutorial();
    if (due) {
        ShowTutorial(due->BoosterType());
    }
    return due != nullptr;
}

void BoostersView::ShowTutorial(BoosterType boosterType) {
    const TutorialMaskViewData data{
        .MaskHandler = FindButton(boosterType), .MaskScale = {0.85f, 0.95f, 1}, .PixelPerUnitMultiplier = 3};
    Systems().UISystem().ShowView({Views::TutorialMaskView, data});
}

void BoostersView::BannerAdStateChanged(bool isShown) {
    const BoosterContainerConfig& config = Configs::GameConfigs().BoosterContainerConfig();
    // A 3:4 screen has an aspect of 0.75 and counts as a tablet; a 9:16 one has 0.5625 and does
    // not.
    const bool isTablet = Systems().UISystem().GetUICamera().Aspect() > TabletAspect;
    const float rise = isTablet ? config.ContainerOffsetTablet() : config.ContainerOffset();
    // Set from the stored height rather than added to the present one, so repeated reports do not
    // raise the bar further.
    _boostersContainer->SetAnchoredY(_defaultContainerY + (isShown ? rise : 0));
}

} // namespace velkit
