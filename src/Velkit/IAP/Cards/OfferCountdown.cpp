#include "Velkit/IAP/Cards/OfferCountdown.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/Durations.h"
#include "Velkit/Utility/TimeUtility.h"

#include <limits>

namespace velkit {

void OfferCountdown::Start(AdaptiveText& label, int seconds, Action onElapsed) {
    StartUntil(label, TimeUtility::CurrentEpochTime() + seconds, std::move(onElapsed));
}

void OfferCountdown::StartUntil(AdaptiveText& label, std::int64_t epochEndTime, Action onElapsed) {
    _label = label;
    _endTime = epochEndTime;
    _onElapsed = std::move(onElapsed);
    Write();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
}

void OfferCountdown::Stop() {
    _onElapsed = nullptr;
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

int OfferCountdown::TimeLeft() const {
    const std::int64_t left = _endTime - TimeUtility::CurrentEpochTime();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void OfferCountdown::Tick() {
    Write();
    if (TimeLeft() == 0) {
        const Action onElapsed = _onElapsed;
        Stop();
        Invoke(onElapsed);
    }
}

void OfferCountdown::Write() {
    _label->SetTextData(CountdownText(TimeLeft()));
}

} // namespace velkit
