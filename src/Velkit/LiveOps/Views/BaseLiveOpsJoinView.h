/*
 * Keeps an event invitation's countdown current for as long as the popup is shown. Show subscribes
 * the view to the clock and Hide unsubscribes it, while each Tick rewrites the timer text from
 * RemainingTime. Derived views supply that time, open the event's own view and react when the
 * invitation is turned down.
 */
#pragma once

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/LiveOps/LiveOpsTimerText.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct BaseLiveOpsJoinViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> JoinButton;
    Ref<AdaptiveText> TimerText;
    Ref<AdaptiveText> JoinInfoText;
    Ref<BaseLiveOpsSystem> LiveOpsSystem;
};

/// The popup that invites the player into an event, with a countdown.
template <std::derived_from<BaseLiveOpsJoinViewRefs> T>
class BaseLiveOpsJoinView : public BasePopUpView<T>, public IClock {
public:
    void Show(const std::any& model = {}) override {
        BasePopUpView<T>::Show(model);
        // Fills in the timer at once, so that no old text stands there until the clock's first
        // tick.
        Tick();
        Systems().ClockSystem().StateSubscription().Subscribe(*this);
    }

    void Hide() override {
        BasePopUpView<T>::Hide();
        Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
    }

    void Tick() override { this->_viewRefs.TimerText->SetTextData(LiveOpsTimerText(RemainingTime())); }

protected:
    virtual std::int64_t RemainingTime() const = 0;
    virtual void ShowLiveOpsView() = 0;
    virtual void OnViewClose() = 0;

    void InitializeButtons() override {
        this->OnTap(this->_viewRefs.JoinButton, [this] { OnJoinButtonClicked(); });
        this->OnTap(this->_viewRefs.CloseButton, [this] { OnCloseButtonClicked(); });
    }

    virtual void OnJoinButtonClicked() {
        // The event's view is asked for before this popup closes. The close button works the other
        // way round, so OnViewClose runs after Close has been called.
        ShowLiveOpsView();
        this->Close();
    }

    virtual void OnCloseButtonClicked() {
        this->Close();
        OnViewClose();
    }
};

} // namespace velkit
