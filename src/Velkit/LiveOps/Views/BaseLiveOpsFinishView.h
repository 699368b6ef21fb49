/*
 * Wires the close button of an event's final popup. A tap first runs the derived class's
 * `OnViewClose`, then closes the popup, and only then moves the popup queue on, so the event's own
 * step is done before the queue continues.
 */
#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct BaseLiveOpsFinishViewRefs : BasePopUpViewRefs {};

/// The popup that says an event is over.
template <std::derived_from<BaseLiveOpsFinishViewRefs> T> class BaseLiveOpsFinishView : public BasePopUpView<T> {
protected:
    virtual void OnViewClose() = 0;

    void InitializeButtons() override {
        this->OnTap(this->_viewRefs.CloseButton, [this] { OnCloseButtonClicked(); });
    }

    void OnCloseButtonClicked() {
        OnViewClose();
        this->Close();
        Systems().PopupSystem().ExecutePopupsQueue(this->ViewType());
    }
};

} // namespace velkit
