#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

/// Counts an offer's time down on a label, by the one-second clock.
class OfferCountdown final : public Object, public IClock {
public:
    /// `onElapsed` runs once, at the first tick that finds no time left.
    void Start(AdaptiveText& label, int seconds, Action onElapsed);
    void StartUntil(AdaptiveText& label, std::int64_t epochEndTime, Action onElapsed);
    void Stop();
    /// It goes by the calendar, so time in the background counts.
    int TimeLeft() const;

    void Tick() override;

private:
    void Write();

    Ref<AdaptiveText> _label;
    std::int64_t _endTime = 0;
    Action _onElapsed;
};

} // namespace velkit
