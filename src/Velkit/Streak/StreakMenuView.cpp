/*
 * Reads the streak count anew whenever it is enabled, and hands it to Show.
 */
#include "Velkit/Streak/StreakMenuView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakSystem.h"

namespace velkit {

void StreakMenuView::OnEnable() {
    Show(Systems().StreakSystem().StreakCount());
}

} // namespace velkit
