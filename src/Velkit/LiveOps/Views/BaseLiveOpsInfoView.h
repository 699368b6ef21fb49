/*
 * Fills the first step of an event's explanation with the text its system supplies, and wires the
 * close button. The derived layout must set `LiveOpsSystem` before `InitializeTexts` runs, as the
 * text is read through it.
 */
#pragma once

#include "Velkit/LiveOps/BaseLiveOpsSystem.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/ui/Button.h"

namespace velkit {

struct BaseLiveOpsInfoViewRefs : BaseFullScreenViewRefs {
    Ref<AdaptiveText> Heading;
    Ref<ui::Button> CloseButton;
    Ref<AdaptiveText> InfoStep1Text;
    Ref<BaseLiveOpsSystem> LiveOpsSystem;
};

/// The screen that explains an event. `widgets::InfoSteps` lays one out.
template <std::derived_from<BaseLiveOpsInfoViewRefs> T> class BaseLiveOpsInfoView : public BaseFullScreenView<T> {
protected:
    virtual void OnClose() = 0;

    void InitializeTexts() override {
        this->_viewRefs.InfoStep1Text->SetTextData(
            this->_viewRefs.LiveOpsSystem->LiveOpsTextsData().InfoProgressTextData);
    }

    void InitializeButtons() override {
        this->OnTap(this->_viewRefs.CloseButton, [this] {
            // The screen closes first, so `OnClose` runs after `Close` has been called.
            this->Close();
            OnClose();
        });
    }
};

} // namespace velkit
