/*
 * Gives buttons their shared feedback, a haptic and a sound, and wraps tap handlers so that it
 * comes with them.
 */
#include "Velkit/UI/Feedback/ButtonImpact.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/ui/Button.h"

namespace velkit {

void PlayButtonImpact() {
    Systems().HapticSystem().PlayImpact(HapticImpact::Light);
    Systems().SoundSystem().PlaySoundEffect(SoundType::ButtonClick);
}

void OnTap(ui::Button& button, const Object& owner, Action handler) {
    button.OnClick.Subscribe(owner, [handler = std::move(handler)] {
        // Feedback goes first, so it has been requested whatever the handler then does, such as
        // closing the view.
        PlayButtonImpact();
        handler();
    });
}

} // namespace velkit
