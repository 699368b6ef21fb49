/*
 * Picks one of two positions and widths for the bubble by whether the streak is unlocked; the
 * choice is made on enabling, so an unlock while the bubble is up shows at the next enable.
 */
#include "Velkit/UI/Widgets/FreeGiftNotificationView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Extensions/RectTransformExtensions.h"
#include "Velkit/Streak/StreakSystem.h"

namespace velkit {

void FreeGiftNotificationView::OnEnable() {
    const bool makesRoom = Systems().StreakSystem().IsUnlocked();
    ParentRectTransform->SetAnchoredX(makesRoom ? AlteredXPos : DefaultXPos);
    RectTransformExtensions::SetWidth(*BubbleBg, makesRoom ? AlteredBgWidth : DefaultBgWidth);
}

} // namespace velkit
