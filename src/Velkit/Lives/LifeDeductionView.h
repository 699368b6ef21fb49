/*
 * Declares the popup that confirms a restart or a return home, with the widgets it needs. It is
 * also the handler of its embedded lives panel, but keeps that interface's empty defaults.
 */
#pragma once

#include "Velkit/Lives/LifeDeductionContext.h"
#include "Velkit/Lives/LivesPanelView.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

class WarningView;

struct LifeDeductionViewRefs : BasePopUpViewRefs {
    Ref<ui::Node> LifeContainer;
    // The type is qualified because the member has the same name and would otherwise clash with it
    // inside the struct.
    Ref<velkit::WarningView> WarningView;
    Ref<BaseButton> ReplayButton;
    Ref<BaseButton> HomeButton;
    Ref<BaseButton> ResumeButton;
    Ref<LivesPanelView> LivesPanel;
};

/// Asks before a restart or a return home that costs a life, or anything else.
class LifeDeductionView : public BasePopUpView<LifeDeductionViewRefs>, public ILivesPanelHandler {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void OnClickReplayButton();
    void OnClickHomeButton();
    void OnClickResumeButton();

    // Replaced by each Show; the button methods reach the handler through it.
    LifeDeductionContext _viewContext;
};

} // namespace velkit
