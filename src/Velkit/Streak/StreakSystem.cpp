/*
 * Keeps the count of consecutive wins and the tier it has earned, in memory and in two stored
 * variables, and turns the tier into zapped arrows at a level's start. PreInitialize takes bundled
 * settings that a remote record may replace, and Initialize then restores the saved progress.
 * IncrementProgress raises it and Reset clears it, both through Store. At a level's start the
 * steps are the popup, the carrier and the drop, each handing on through a callback. The drop
 * needs an arrows handler to have been set first.
 */
#include "Velkit/Streak/StreakSystem.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Powerups/ZapArrowPowerupProductionObject.h"
#include "Velkit/Streak/StreakCarrier.h"
#include "Velkit/Streak/StreakViewModel.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Geometry.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

// Inclusive: 99 passes and 100 is refused. The message in the check spells the number out, so
// change both together.
constexpr int MaxZapsInATier = 99;

} // namespace

void StreakSystem::PreInitialize() {
    StreakData defaults;
    defaults.StreakUnlockLevel = _settings.StreakUnlockLevel;
    defaults.IsNewStreakEnabled = _settings.IsStreakEnabled;
    defaults.ZapsCountByTier = _settings.ZapsCountByTier;
    const auto check = [this](const StreakData& data) {
        // DropPowerups looks the zap count up by tier index, so a shorter list would make it
        // throw. A longer one passes.
        StreakData::Require(data.ZapsCountByTier.size() >= StreakPowerUps().size(), "ZapsCountByTier misses a tier");
        // Each zap takes its moment at the level's start, with the board held: a count past a board's worth of
        // arrows would keep the player waiting for minutes.
        StreakData::Require(
            std::ranges::all_of(data.ZapsCountByTier, [](int zaps) { return zaps >= 0 && zaps <= MaxZapsInATier; }),
            "ZapsCountByTier holds a count outside 0 to 99");
    };
    _remoteData.Register(
        defaults, [this](const StreakData& data) { OnConfigUpdate(data); }, check);
}

// Takes over just these three settings: the tiers, their required wins and the sprites stay as the
// bundled config has them. They are written before the home page is told to show the streak.
void StreakSystem::OnConfigUpdate(const StreakData& data) {
    _settings.StreakUnlockLevel = data.StreakUnlockLevel;
    _settings.IsStreakEnabled = data.IsNewStreakEnabled;
    _settings.ZapsCountByTier = data.ZapsCountByTier;
    HomePage().ShowStreak();
    Log::Info("Streak System {}", _remoteData.Payload().Dump());
}

void StreakSystem::Initialize() {
    _streakCount = std::max(_dbStreakCount.GetValue(), 0);
    // The tier is used as an index, so a saved value outside the list must not survive: with three
    // tiers, 5 becomes 2. The lower bound -1 stands for no tier.
    _streakTierIndex = Clamp(_dbStreakTierIndex.GetValue(), -1, LastTier());
    // Starting level with the saved count keeps ShowAnimation false until a new win.
    CachedStreakCount = _streakCount;
    WarnOfLoss();
    Systems().AnalyticsSystem().Providers().Subscribe(*this);
}

void StreakSystem::LevelStart() {
    // Taken before the level can change the count, so that LastStreakLevel still gives the old one
    // after a win.
    _lastStreakCount = _streakCount;
    WarnOfLoss();
}

void StreakSystem::LoadHomeView(LoadHomeContextType contextType) {
    // Leaving or failing a level costs the streak. Coming home in another way only clears away the
    // carrier.
    if (contextType == LoadHomeContextType::HomeClicked || contextType == LoadHomeContextType::LevelFail) {
        Reset();
    }
    DismissCarrier();
}

bool StreakSystem::IsUnlocked() const {
    return _settings.IsStreakEnabled &&
           Systems().LevelSystem().MaxUnlockedLevelForView() >= _settings.StreakUnlockLevel;
}

bool StreakSystem::IsOnUnlockingLevel() const {
    return Systems().LevelSystem().MaxUnlockedLevelForView() == _settings.StreakUnlockLevel;
}

void StreakSystem::IncrementProgress() {
    // The level counter has moved on already, so this is the win that only unlocked the streak.
    if (!IsUnlocked() || IsOnUnlockingLevel()) {
        // With the unlock at level 10, winning level 9 moves the counter to 10 and is not counted;
        // winning level 10 moves it to 11 and is the first that counts.
        return;
    }
    // Added as a double, because adding 1 to the largest int would overflow.
    const int count = TruncateToInt(_streakCount + 1.0);
    const int nextTier = std::min(_streakTierIndex + 1, LastTier());
    // A win raises the tier by one at most. With required wins of 1, 3 and 5, a third win lifts
    // tier 0 to tier 1, and a fourth leaves it there as 4 is below 5. On the last tier both
    // choices are the same index, while the count goes on growing.
    Store(count, count >= StreakPowerUps().at(nextTier).RequiredWins ? nextTier : _streakTierIndex);
    WarnOfLoss();
}

void StreakSystem::Reset() {
    // Done before the lock is checked, so the carrier and a pending popup go even when the streak
    // is locked.
    DismissCarrier();
    if (IsUnlocked()) {
        Store(0, -1);
        // Left at 5, say, this would keep ShowAnimation false for the next five wins.
        CachedStreakCount = 0;
        Systems().WarningSystem().RemoveWarning(WarningType::Streak);
    }
}

// After Initialize, the count and tier change only here, which keeps the stored values in step
// with those in memory.
void StreakSystem::Store(int count, int tierIndex) {
    _streakCount = count;
    _streakTierIndex = tierIndex;
    _dbStreakCount.SetValue(count);
    _dbStreakTierIndex.SetValue(tierIndex);
}

// Only adds the warning; Reset is what takes it away.
void StreakSystem::WarnOfLoss() const {
    if (_streakCount > 0 && _settings.IsStreakEnabled) {
        Systems().WarningSystem().AddWarning(WarningType::Streak);
    }
}

void StreakSystem::TryShowPreLevelBoosters(Action callback) {
    if (!_settings.CanShowPreLevelBooster || !IsUnlocked() || !Systems().LevelSystem().CanShowPreLevelBooster()) {
        // The level's start waits for this callback, so it must run even when no popup is due.
        Invoke(callback);
        return;
    }
    // A frame later, so that it opens over the views that the level's start is still to show.
    _preLevelPopupCall = tween::DelayedCall(*this, 0, [this, callback] {
        // Built when the delayed call fires, so it carries the tier and count of that moment. The
        // callback travels on as OnHidden.
        const StreakViewModel model{_streakTierIndex, _streakCount, MaxRequiredWins(), callback};
        Systems().UISystem().ShowView({Views::PrelevelPowerUps, model});
    });
}

void StreakSystem::ShowCarrier(Action callback) {
    if (!IsUnlocked() || _streakTierIndex < 0) {
        // Without a tier there is no carrier work, so the listeners are not notified on this path.
        Invoke(callback);
        return;
    }
    const Action onDone = [this, callback] {
        // Listeners hear that the carrier is done before the level's start moves on.
        _streakSubscription.Notify(&IStreakListener::CarrierWorkDone);
        Invoke(callback);
    };
    IUISystem& ui = Systems().UISystem();
    if (!ui.IsViewActive(Views::GameplayView)) {
        onDone();
        return;
    }
    if (!_streakCarrier) {
        // Made on first need under the gameplay view, then used again for as long as the reference
        // holds.
        _streakCarrier = StreakCarrier::Create(ui.GetView(Views::GameplayView).GetNode());
    }
    _streakCarrier->UpdateState(*this);
    _streakCarrier->PlayStreakAnimation(Bind(*this, onDone), _streakTierIndex);
}

void StreakSystem::DropPowerups(Action onComplete) {
    ZapArrowPowerupProductionData drop;
    if (_arrowsHandler && _streakTierIndex >= 0) {
        // SetZapsCount does not check its value, so a negative count is raised to 0 here. With
        // counts of 2, 4 and 6, tier 1 asks for 4 arrows.
        const int zaps = std::max(ZapsCountByTier().at(_streakTierIndex), 0);
        drop.TargetArrowsIds = _arrowsHandler->GetArrowsIdsForBehaviour(puzzle::ArrowBehaviour::Zap, zaps);
    }
    if (drop.TargetArrowsIds.empty()) {
        _streakCarrier->HideZapGun();
        Invoke(onComplete);
        return;
    }
    // The gun is part of the UI while its targets are on the board, so its position has to be
    // converted.
    drop.StartPosition = Utility::ConvertUIPositionToWorldPosition(_streakCarrier->GunShootPoint().Position());
    drop.StreakZapGun = _streakCarrier;
    drop.ArrowHandler = _arrowsHandler;
    drop.OnComplete = std::move(onComplete);
    const PowerupTypes powerup = StreakPowerUps().at(_streakTierIndex).PowerUps.at(0);
    Systems().PreLevelPowerupsSystem().GetPowerup(powerup).PlacePowerupOnBoard(drop);
}

void StreakSystem::DismissCarrier() {
    // Stops a popup still waiting for its frame from opening after the level has been left.
    _preLevelPopupCall.Kill();
    if (_streakCarrier) {
        _streakCarrier->Reset();
    }
}

void StreakSystem::SetArrowsHandler(puzzle::IArrowHandler& arrowHandler) {
    _arrowsHandler = arrowHandler;
}

void StreakSystem::PlayStreakMainMenuAnimation() {
    // ShowAnimation compares the cached count with the current one, so it must be read before the
    // next line makes them equal.
    HomePage().UpdateStreak(ShowAnimation());
    CachedStreakCount = _streakCount;
    // Lets the home page's queue go on to its next popup.
    Systems().PopupSystem().ExecutePopupsQueue();
}

bool StreakSystem::Supports(AnalyticsEventId eventId) {
    return eventId == AnalyticsEventId::LevelStart || eventId == AnalyticsEventId::LevelStep ||
           eventId == AnalyticsEventId::LevelComplete;
}

void StreakSystem::Populate(AnalyticsEventId /*eventId*/, Json& data) {
    // Shifted by one so that no tier, -1, is reported as 0 and the lowest tier as 1.
    data["streak_tier"] = _streakTierIndex + 1;
}

} // namespace velkit
