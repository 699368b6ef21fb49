#pragma once

#include "Velkit/App/IApplicationState.h"
#include "Velkit/Clock/IClock.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

/// Counts an offer's time down on a label, by the one-second clock: the label shows the time left at the start,
/// and each tick shows it and takes a second off, so the count reads every second down to one.
class OfferCountdown final : public Object, public IClock, public IApplicationState {
public:
    /// `onElapsed` runs once, at the first tick that finds no time left.
    void Start(AdaptiveText& label, std::int64_t seconds, Action onElapsed);
    void StartUntil(AdaptiveText& label, std::int64_t epochEndTime, Action onElapsed);
    void Stop();
    std::int64_t TimeLeft() const { return _timeLeft; }

    void Tick() override;
    /// The clock stands still in the background, so a resume takes the time left from the calendar again.
    void OnApplicationResumed() override;

private:
    void Write();

    Ref<AdaptiveText> _label;
    std::int64_t _endTime = 0;
    std::int64_t _timeLeft = 0;
    Action _onElapsed;
};

} // namespace velkit
