/*
 * Creates a button for each event that has a template, then shows, hides and animates the buttons
 * as a group. `Initialize` must run first: it sets the containers that creation uses and rebuilds
 * the list that the other methods walk.
 */
#include "Velkit/LiveOps/Buttons/LiveOpsButtonsController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/Buttons/BaseLiveOpsAnimationButton.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void LiveOpsButtonsController::Initialize(Node& rightContainer, Node& leftContainer) {
    _rightContainer = rightContainer;
    _leftContainer = leftContainer;
    _liveOpsButtons.clear();
    for (const auto& event : Systems().LiveOpsSystem().LiveOpsSystems()) {
        if (const auto& buttonTemplate = event->LiveOpsConfigs().LiveOpsMainMenuButton) {
            CreateAndRegisterButton(buttonTemplate);
        }
    }
}

BaseLiveOpsButton&
LiveOpsButtonsController::CreateAndRegisterButton(const Template<BaseLiveOpsButton>& buttonTemplate) {
    // The column is known only once the button exists, so each one is created on the left and
    // moved if needed.
    BaseLiveOpsButton& button = buttonTemplate(*_leftContainer);
    if (button.MainMenuDirection() != ButtonDirectionEnums::Left) {
        button.GetNode().SetParent(*_rightContainer);
    }
    button.Initialize();
    _liveOpsButtons.emplace_back(button);
    return button;
}

void LiveOpsButtonsController::Show(LoadHomeContextType context) {
    for (const Ref<BaseLiveOpsButton>& button : _liveOpsButtons) {
        if (!button->IsUnlocked()) {
            // Each locked button takes the first place in turn, so locked A and then B in one
            // column end as B, A.
            button->GetNode().SetSiblingIndex(0);
        }
        button->Show(context);
    }
}

void LiveOpsButtonsController::Hide() {
    // Drops the animations still waiting, so none starts on a hidden button.
    _whileShown.Reset();
    for (const Ref<BaseLiveOpsButton>& button : _liveOpsButtons) {
        button->Hide();
    }
}

void LiveOpsButtonsController::PlayButtonCollectionAnimation(LoadHomeContextType context) {
    float delay = 0;
    for (const Ref<BaseLiveOpsButton>& button : _liveOpsButtons) {
        const Ref<BaseLiveOpsAnimationButton> animated = dynamic_cast<BaseLiveOpsAnimationButton*>(button.Get());
        if (animated && animated->CanPlayAnimation()) {
            tween::DelayedCall(_whileShown, delay,
                               [animated, context] { animated->PlayButtonCollectionAnimation(context); });
            // Grows only for buttons that animate: three of them start at 0, 0.35 and 0.7.
            delay += _delayPerBtnAnimations;
        }
    }
    // Also reached when no button animates, so the queue goes on either way.
    Systems().PopupSystem().ExecutePopupsQueue();
}

} // namespace velkit
