/*
 * Counts clicks towards a rising list of points, holding a due result back until the caller can
 * use it.
 */
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowData.h"

namespace velkit {

bool ResourceViewClickData::Count(bool canFire) {
    if (TriggerPoints.empty()) {
        return false;
    }
    const int last = static_cast<int>(TriggerPoints.size()) - 1;
    const int index = std::clamp(ThresholdIndex, 0, last);
    // The count stops at the point: with points 3 and 5, a third click that cannot fire leaves it
    // at 3, and the next that can returns true. Five more are then needed each time.
    ClickCount += ClickCount < TriggerPoints[index];
    if (ClickCount < TriggerPoints[index] || !canFire) {
        return false;
    }
    ClickCount = 0;
    ThresholdIndex = std::min(index + 1, last);
    return true;
}

} // namespace velkit
