/*
 * Turns a duration or an end time into a label that ticks down and a callback at the end. Starting
 * subscribes to the clock and to the application's state, and stopping drops both along with the
 * callback.
 */
#include "Velkit/IAP/Cards/OfferCountdown.h"

#include "Velkit/App/ApplicationController.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Utility/TimeUtility.h"
#include "Velkit/Utility/Utility.h"

namespace velkit {

void OfferCountdown::Start(AdaptiveText& label, std::int64_t seconds, Action onElapsed) {
    // Kept as an end time, so that a resume can work out what is left.
    StartUntil(label, TimeUtility::CurrentEpochTime() + seconds, std::move(onElapsed));
}

void OfferCountdown::StartUntil(AdaptiveText& label, std::int64_t epochEndTime, Action onElapsed) {
    _label = label;
    _endTime = epochEndTime;
    _timeLeft = TimeUtility::SecondsUntil(epochEndTime);
    _onElapsed = std::move(onElapsed);
    Write();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
    Systems().ApplicationController().StateSubscription().Subscribe(*this);
}

void OfferCountdown::Stop() {
    _onElapsed = nullptr;
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
    Systems().ApplicationController().StateSubscription().UnSubscribe(*this);
}

void OfferCountdown::Tick() {
    // From 3 seconds, three ticks write 3, 2 and 1, and the fourth ends the count.
    if (_timeLeft <= 0) {
        // Copied because Stop clears the member. Stopping first also lets the callback start this
        // countdown again.
        const Action onElapsed = _onElapsed;
        Stop();
        Invoke(onElapsed);
        return;
    }
    Write();
    --_timeLeft;
}

void OfferCountdown::OnApplicationResumed() {
    _timeLeft = TimeUtility::SecondsUntil(_endTime);
}

void OfferCountdown::Write() {
    _label->SetTextData(Utility::GetTimeInDaysFormat(_timeLeft));
}

} // namespace velkit
