/*
 * Counts lives against saved timestamps, so that they come back while the game is closed as well
 * as while it runs. PreInitialize must come first: it loads and repairs the saved data and awards
 * what fell due in the meantime. Initialize then subscribes to the clock, whose ticks award
 * further lives and end infinite ones until DestroyObject. Changes to the number of lives are
 * clamped in SetLives, and the countdown is one saved time that AwardLives and ForceResetLivesTime
 * move forward.
 */
#include "Velkit/Lives/BaseLivesSystem.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Utility/Utility.h"
#include "Velkit/Variables/DBVariable.h"

#include <algorithm>
#include <limits>

namespace velkit {

namespace {

constexpr int LivesWithHigherMaximum = 3;
/// The end of the year 9999.
constexpr std::int64_t LatestTime = 253'402'300'799;

std::int64_t Now() {
    return WallClock::UtcNow().EpochSeconds();
}

std::int64_t SecondsUntil(std::int64_t time) {
    return std::max<std::int64_t>(time - Now(), 0);
}

// Both ends of the range are allowed. With the highest int as the limit, as for the count of
// lives, only a negative value is reset.
template <class T> void ResetIfOutside(DBVariable<T>& variable, T highest) {
    if (variable.GetValue() < 0 || variable.GetValue() > highest) {
        Log::Warning("The saved {} is out of range: {}", variable.GetKey(), variable.GetValue());
        variable.ResetToDefaultValue();
    }
}

} // namespace

BaseLivesSystem::BaseLivesSystem(const LivesRemoteData& settings) {
    settings.Validate();
    *_settings = settings;
}

void BaseLivesSystem::PreInitialize() {
    // Comes first because AwardLives divides by the interval that Load sets, and relies on the
    // values that it repairs.
    Load();
    const std::int64_t now = Now();
    if (now >= _data.LiveResetTime) {
        AwardLives(now);
    }
    // The time is still past when the lives filled up before all the due ones were used, so the
    // countdown starts again from now.
    if (_data.LiveResetTime < now) {
        ForceResetLivesTime();
    }
    if (_data.IsInfiniteLivesActive && _data.InfiniteLivesEndTime < now) {
        ResetInfiniteLives();
    }
    _settings.Register(*_settings, [this](const auto&) { Log::Info("Lives System {}", _settings.Payload().Dump()); });
}

void BaseLivesSystem::Initialize() {
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
}

void BaseLivesSystem::Tick() {
    if (_settings->CanByPassLives) {
        return;
    }
    const std::int64_t now = Now();
    if (_data.IsInfiniteLivesActive && now >= _data.InfiniteLivesEndTime) {
        ResetInfiniteLives();
    }
    // With full lives AwardLives leaves the time alone, so the restart after it is what keeps the
    // countdown from staying in the past.
    if (now >= _data.LiveResetTime) {
        AwardLives(now);
        ForceResetLivesTime();
    }
}

void BaseLivesSystem::DestroyObject() {
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

TextData BaseLivesSystem::GetLivesTimeToShow() const {
    // When lives are bypassed this branch is skipped, and IsFull, which is then true, leads to
    // "Full".
    if (_data.IsInfiniteLivesActive && !_settings->CanByPassLives) {
        return Utility::GetTimeInDaysFormat(SecondsUntil(_data.InfiniteLivesEndTime));
    }
    if (IsFull()) {
        TextData full(LocalizedTextKeys::Common_Full);
        full.Text = "Full";
        return full;
    }
    // 754 seconds give the numbers 12 and 34.
    const std::int64_t seconds = SecondsUntil(_data.LiveResetTime);
    return Format("{0: 00}:{1: 00}", seconds / 60 % 60, seconds % 60);
}

void BaseLivesSystem::AddLives(int lives) {
    // The sum is made in 64 bits, so it cannot overflow an int before SetLives clamps it.
    SetLives(std::int64_t{LivesCount()} + lives);
}

void BaseLivesSystem::DeductLives(int lives) {
    if (!_settings->CanByPassLives) {
        SetLives(std::int64_t{LivesCount()} - lives);
    }
}

void BaseLivesSystem::RefillLives(const Action& onRefill, const std::function<void(bool)>& onRefillLives) {
    // A free refill skips the coins, `onRefill` and the analytics event, but shares the steps
    // below.
    if (!IsFirstRefillFree()) {
        ICurrencySystem& currency = Systems().CurrencySystem();
        if (!currency.HaveSufficientCurrency(CurrencyType::Coin, RefillCost())) {
            Invoke(onRefillLives, false);
            return;
        }
        Invoke(onRefill);
        currency.DeductCurrency(CurrencyType::Coin, RefillCost(), CurrencySink::Lives);
        Systems().AnalyticsSystem().LogCoinEconomyEvent("life", "life", MaxLivesCount(), "revive_view", RefillCost());
    }
    ForceResetLivesTime();
    SetLives(MaxLivesCount());
    // A paid refill clears this too, so one bought while the free refill is switched off in the
    // settings uses up the free one.
    _data.IsFirstRefill.SetValue(false);
    Invoke(onRefillLives, true);
}

void BaseLivesSystem::GetLivesOnRV(int lives) {
    // Fullness is tested before the lives are added. The other way round, lives that fill the
    // count would also restart a countdown that was running.
    ResetLivesTime();
    AddLives(lives);
}

void BaseLivesSystem::ResetLivesTime() {
    if (IsFull()) {
        ForceResetLivesTime();
    }
}

void BaseLivesSystem::ForceResetLivesTime() {
    // Uses the interval in the current settings, whereas AwardLives counts by the one that Load
    // stored.
    _data.LiveResetTime.SetValue(Now() + ConfiguredIntervalSeconds());
}

void BaseLivesSystem::ActivateInfiniteLives(int durationSeconds) {
    if (_settings->CanByPassLives) {
        return;
    }
    // Time is added to the saved end while infinite lives are active: with 600 seconds left,
    // another 900 end 1500 seconds from now.
    const std::int64_t start = _data.IsInfiniteLivesActive ? _data.InfiniteLivesEndTime.GetValue() : Now();
    _data.IsInfiniteLivesActive.SetValue(true);
    _data.InfiniteLivesEndTime.SetValue(start + durationSeconds);
}

void BaseLivesSystem::ResetInfiniteLives() {
    // The saved end time can stay, since the next activation starts from now once this flag is
    // off.
    _data.IsInfiniteLivesActive.SetValue(false);
}

void BaseLivesSystem::IncreaseMaxLives(int increaseInLives) {
    // The maximum goes up first, because AddLives clamps to it. With 5 of 5 lives and an increase
    // of 2, the maximum becomes 7 and 5 + 3 is cut to 7.
    _data.MaxLivesCount.SetValue(MaxLivesCount() + increaseInLives);
    AddLives(LivesWithHigherMaximum);
}

void BaseLivesSystem::ResetMaxLives() {
    // The count is not cut here, so it may exceed the maximum for a while. IsFull and AwardLives
    // both allow for that.
    _data.MaxLivesCount.SetValue(_settings->DefaultMaxLives);
}

void BaseLivesSystem::Load() {
    _intervalSeconds = ConfiguredIntervalSeconds();
    // Only a saved maximum below the default is replaced, so one raised by IncreaseMaxLives
    // survives a restart.
    if (MaxLivesCount() < _settings->DefaultMaxLives) {
        ResetMaxLives();
    }
    ResetIfOutside(_data.LivesCount, std::numeric_limits<int>::max());
    ResetIfOutside(_data.LiveResetTime, LatestTime);
    ResetIfOutside(_data.InfiniteLivesEndTime, LatestTime);
}

// Needs `now` to be at or after the next-life time, which both callers check. With an interval of
// 1800 seconds and `now` 4000 past that time, 4000 / 1800 + 1 makes 3 lives due. A player with 1
// of 5 gets all three, and the time moves on by 5400, to 1400 seconds from now. A player with 4 of
// 5 gets one, and the time moves by 1800 and is still past.
void BaseLivesSystem::AwardLives(std::int64_t now) {
    const std::int64_t due = (now - _data.LiveResetTime) / _intervalSeconds + 1;
    const std::int64_t earned = std::min<std::int64_t>(due, MaxLivesCount() - LivesCount());
    // Zero when the lives are full, and negative when the count is above the maximum; neither may
    // move the time.
    if (earned > 0) {
        _data.LiveResetTime.SetValue(_data.LiveResetTime + earned * _intervalSeconds);
        SetLives(LivesCount() + earned);
    }
}

// Clamps to between 0 and the maximum before narrowing to int, so taking 2 from 1 leaves 0.
void BaseLivesSystem::SetLives(std::int64_t lives) {
    _data.LivesCount.SetValue(
        static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(lives, MaxLivesCount()), 0)));
}

} // namespace velkit
