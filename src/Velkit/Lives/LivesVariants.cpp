/*
 * Holds the two rule sets for what a level start costs and when the life comes back, and the
 * factory that picks one from the configuration. In both, LevelStart notes in _isLifeDeducted
 * whether a life was really taken, and RefundLevelStart reads and clears that note, so a second
 * refund for the same start adds nothing.
 */
#include "Velkit/Lives/LivesVariants.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/LivesData.h"

namespace velkit {

namespace {

NAMED_ENUM(LivesVariant, Basic, StarTimer);

struct LivesSystemConfig {
    LivesVariant Variant = LivesVariant::StarTimer;
    LivesRemoteData Settings;

    RECORD_FIELDS(Variant, Settings);
};

} // namespace

void BasicLivesSystem::LevelStart() {
    const int livesBefore = LivesCount();
    DeductLives(1);
    // Judged by the count itself: 3 falling to 2 sets the flag, while a count that did not move
    // leaves nothing to refund.
    _isLifeDeducted = LivesCount() < livesBefore;
}

void BasicLivesSystem::RefundLevelStart() {
    // Infinite lives give it back on the way home.
    if (std::exchange(_isLifeDeducted, false) && !IsInfiniteLivesActive()) {
        AddLives(1);
    }
}

// Called on fail, restart and the way home, where only infinite lives return the life; otherwise
// it stays spent.
void BasicLivesSystem::AddLifeForInifiniteLives() {
    if (IsInfiniteLivesActive()) {
        AddLives(1);
    }
}

void StarTimerLivesSystem::LevelStart() {
    _isLifeDeducted = CanDeductLife() && LivesCount() > 0;
    if (_isLifeDeducted) {
        DeductLives(1);
    }
}

void StarTimerLivesSystem::RefundLevelStart() {
    if (std::exchange(_isLifeDeducted, false)) {
        AddLives(1);
    }
}

void StarTimerLivesSystem::LevelComplete() {
    const CustomLevelData& request = Systems().LevelSystem().LastLevelInfo().CustomData;
    const bool wasReplayedForALife = request.IsCustomLevel && request.ReplayType == LevelReplayType::Life;
    // The life returns only if this start took one, a life can be deducted at this moment, and the
    // level was not a custom replay paid for with a life.
    if (_isLifeDeducted && CanDeductLife() && !wasReplayedForALife) {
        _isLifeDeducted = false;
        AddLives(1);
    }
}

std::unique_ptr<BaseLivesSystem> MakeLivesSystem() {
    const auto config = LoadConfig<LivesSystemConfig>("LivesSystem");
    // Basic has to be named; everything else gives the star timer, which is also the default.
    if (config.Variant == LivesVariant::Basic) {
        return std::make_unique<BasicLivesSystem>(config.Settings);
    }
    return std::make_unique<StarTimerLivesSystem>(config.Settings);
}

} // namespace velkit
