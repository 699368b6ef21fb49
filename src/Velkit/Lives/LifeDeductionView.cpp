/*
 * Runs the popup that asks before a level is left or restarted. Show takes the context, picks the
 * button for its reason and starts the embedded lives panel; Hide undoes this. Taps go to the
 * context's handler, whose answer decides whether the warnings or the lives popup come next.
 */
#include "Velkit/Lives/LifeDeductionView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Warning/WarningView.h"

namespace velkit {

void LifeDeductionView::Initialize() {
    BasePopUpView::Initialize();
    _viewRefs.WarningView->Initialize();
}

void LifeDeductionView::InitializeButtons() {
    OnTap(_viewRefs.ReplayButton, [this] { OnClickReplayButton(); });
    OnTap(_viewRefs.HomeButton, [this] { OnClickHomeButton(); });
    OnTap(_viewRefs.ResumeButton, [this] { OnClickResumeButton(); });
    // Closing the popup counts as resuming, so the level does not stay paused.
    OnTap(_viewRefs.CloseButton, [this] { OnClickResumeButton(); });
}

void LifeDeductionView::Show(const std::any& model) {
    _viewContext = ModelAs<LifeDeductionContext>(model);
    BasePopUpView::Show(model);
    Systems().AdSystem().HideBannerAd({});
    _viewRefs.Heading->SetKey(_viewContext.HeaderLocalizedKey);
    // Puts the panel back in place, since the warnings of an earlier showing may have moved it
    // aside.
    _viewRefs.LifeContainer->SetAnchoredX(0);
    _viewRefs.ReplayButton->SetActive(_viewContext.liveDeductionOn == LifeDeductionReason::Restart);
    _viewRefs.HomeButton->SetActive(_viewContext.liveDeductionOn == LifeDeductionReason::Home);
    _viewRefs.LivesPanel->Show(*this);
    // With no life at stake the lost-life panel has nothing to tell, so the warning takes its
    // place from the start.
    if (!_viewContext.handler->CanDeductLife()) {
        _viewRefs.WarningView->ForceShowWarning(*_viewRefs.LifeContainer);
    }
}

void LifeDeductionView::Hide() {
    BasePopUpView::Hide();
    _viewRefs.WarningView->Reset();
    _viewRefs.LivesPanel->Hide();
    Systems().AdSystem().ShowBannerAd({});
}

void LifeDeductionView::OnClickReplayButton() {
    _viewContext.handler->OnClickReplay([this](bool canShowWarnings, bool canPlay) {
        // Warnings go before a lack of lives. The lives popup is offered on a later tap, when no
        // warning is left.
        if (canShowWarnings) {
            _viewRefs.WarningView->ShowWarning(*_viewRefs.LifeContainer);
        } else if (!canPlay) {
            _viewRefs.LivesPanel->ShowLivesPopup();
        }
    });
}

void LifeDeductionView::OnClickHomeButton() {
    _viewContext.handler->OnClickHome([this](bool canShowWarnings) {
        if (canShowWarnings) {
            _viewRefs.WarningView->ShowWarning(*_viewRefs.LifeContainer);
        }
    });
}

void LifeDeductionView::OnClickResumeButton() {
    // The handler hides the popup and resumes the level, so it is called only through the callback
    // of the closing animation.
    AnimateOut([this] { _viewContext.handler->OnClickResume(); });
}

} // namespace velkit
