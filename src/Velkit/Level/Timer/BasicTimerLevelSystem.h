/*
 * Declares the timer mode that answers expiry with an offer instead of a loss. The clock calls
 * OnTimerExpired, and a forced failure takes the same path with another revive type, so both end
 * in OfferRevive and, once a choice is made, in AddReviveTime.
 */
#pragma once

#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Level/Timer/BaseTimerLevelRemoteData.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/Revive/ReviveType.h"

#include <memory>

namespace velkit {

/// The timer mode in which running out of time offers a revive, which adds more.
class BasicTimerLevelSystem : public BaseTimerLevelSystem {
public:
    velkit::LevelType LevelType() const override { return LevelType::BasicTimer; }
    BaseLevelViewsData ViewsData() const override;
    BaseLevelModeData& GetLevelModeData() override { return _modeData; }

    // Opens the offer without going through the clock, which is neither expired nor stopped by
    // this call.
    void ForceFailLevel() override { OfferRevive(ReviveType::Debugger); }
    void OnTimerExpired() override { OfferRevive(ReviveType::OutOfTime); }

private:
    std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) override;
    void OfferRevive(ReviveType type);
    // Receives the choice from the callback that OfferRevive hands to the revive system.
    void AddReviveTime(ReviveSelection selection);

    LevelModeData<BaseTimerLevelRemoteData> _modeData{"BasicTimerLevelModeData", "Basic Timer Level System "};
};

} // namespace velkit
