/*
 * Shows a toast when `SavingStopped()` fires; nothing appears unless `Initialize` has subscribed
 * first.
 */
#include "Velkit/Variables/SaveFailureNotice.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/storage/Preferences.h"

namespace velkit {

SaveFailureNotice& SaveFailureNotice::Get() {
    return AppLocal<SaveFailureNotice>();
}

void SaveFailureNotice::Initialize() {
    SavingStopped().Subscribe(*this, [] {
        // The text and the UI system are looked up when the event arrives, so the toast uses the
        // language of that moment.
        Systems().UISystem().ShowView(
            {Views::GameFloaterView, FloaterData{.Text = Localized(Key::Saving_NoSpace), .ReadSeconds = ReadSeconds}});
    });
}

} // namespace velkit
