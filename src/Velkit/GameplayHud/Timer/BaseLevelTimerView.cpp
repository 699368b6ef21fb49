/*
 * Ties a timer widget to the level mode's timer and to the clock's frame subscription.
 * `Initialize` has to come before the first tick, which reads the calculation system fetched
 * there. `Show` and `Hide` then start and stop the ticks.
 */
#include "Velkit/GameplayHud/Timer/BaseLevelTimerView.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

// Has to run before `SetFreezeTimerState` or a frozen tick, as both go straight through
// `_freezeTimeBar`.
void BaseLevelTimerView::AddFreezeBar(ui::Node& root) {
    _freezeTimeBar = widgets::Progress(root, {360, 64}, UIColor::Blue).Named("Freeze").Hidden();
    // Centred under the clock, its picture hanging off the left end.
    _freezeTimeBar->At(Anchor::Bottom, {24, -36}, Anchor::Top);
    widgets::Picture(*_freezeTimeBar, "common/booster_timefreeze", 104).At(Anchor::Left, {0, 0}, Anchor::Center);
}

void BaseLevelTimerView::Initialize() {
    _timerCalculationSystem = dynamic_cast<BaseTimerLevelSystem&>(Systems().LevelSystem().LevelMode()).TimerSystem();
    _timerCalculationSystem->SetTimerView(*this);
}

void BaseLevelTimerView::Show() {
    Systems().ClockSystem().FrameStateSubscription().Subscribe(*this);
}

void BaseLevelTimerView::Hide() {
    Systems().ClockSystem().FrameStateSubscription().UnSubscribe(*this);
}

const ILevelTimer& BaseLevelTimerView::LevelTimer() const {
    return *_timerCalculationSystem;
}

void BaseLevelTimerView::Tick() {
    if (!LevelTimer().IsPaused()) {
        // During a freeze `ShowTime` is not called, so the subclass's widget keeps what it last
        // drew.
        _timerCalculationSystem->IsFreezeActive() ? UpdateFreezeTimeUI() : ShowTime();
    }
}

void BaseLevelTimerView::UpdateFreezeTimeUI() {
    // The lower bound keeps a freeze that has run past its end from giving a negative fill.
    _freezeTimeBar->Fill->SetFillAmount(std::max(_timerCalculationSystem->FreezeTime(), 0.0f));
    _freezeTimeBar->Label->SetText(std::to_string(_timerCalculationSystem->RemainingFreezeTime()));
}

} // namespace velkit
