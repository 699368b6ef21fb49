/*
 * Runs the deletion dialogue: any way out closes it, while confirming clears the cloud first and
 * the device second. With the cloud save disabled, the cloud step is skipped.
 */
#include "Velkit/StateSaving/Views/DeleteStatePopupView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

/// So that a quick answer does not make the processing view flicker.
constexpr float AnswerDelaySeconds = 0.2f;

} // namespace

void DeleteStatePopupView::InitializeButtons() {
    const Action close = [this] { Close(); };
    OnTap(_viewRefs.CloseButton, close);
    OnTap(_viewRefs.ReturnButton, close);
    OnTap(_viewRefs.TapOverlay, close);
    OnTap(_viewRefs.DeleteButton, [this] { DeleteButtonPressed(); });
}

// `DeleteUserState` gives no answer when disabled, so asking it then would leave the processing
// view up for good.
void DeleteStatePopupView::DeleteButtonPressed() {
    StateSavingSystem& cloudSave = Systems().StateSavingSystem();
    if (!cloudSave.IsEnabled()) {
        ProcessDeletingUser();
        return;
    }
    Systems().UISystem().ShowView({Views::ProcessingView});
    cloudSave.DeleteUserState(Bind(*this, [this](bool isDeleted) {
        tween::DelayedCall(*this, AnswerDelaySeconds, [this, isDeleted] { OnCloudAnswered(isDeleted); });
    }));
}

// On failure the local data stays untouched and this popup stays open, so the player can try again
// or cancel.
void DeleteStatePopupView::OnCloudAnswered(bool isDeleted) {
    Systems().UISystem().HideView(Views::ProcessingView);
    if (isDeleted) {
        ProcessDeletingUser();
    }
}

// Reached when the cloud save is disabled or has confirmed its deletion, so the device is not
// erased while the cloud still holds a copy.
void DeleteStatePopupView::ProcessDeletingUser() {
    Systems().UISystem().ShowView({Views::DeleteSuccessfullyPopupView});
    Systems().UISystem().HideView(ViewType());
    Preferences().DeleteAllUntilExit();
}

} // namespace velkit
