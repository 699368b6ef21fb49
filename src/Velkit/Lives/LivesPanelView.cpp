/*
 * Shows the lives in a small counter and acts for the popup that it opens. While shown, the panel
 * redraws its whole state from the lives system at each clock tick. The popup gets the panel as
 * its handler, so refills chosen there run here and the counter is redrawn after them. Where a
 * screen has passed itself to Show, it hears of paid refills and of the market closing.
 */
#include "Velkit/Lives/LivesPanelView.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildLivesPanel(ui::Node& root, LivesPanelViewRefs& refs) {
    CounterPill& pill = widgets::Counter(root, "Lives", "common/heart").Stretch();
    refs.ContainerRect = root;
    refs.LivesButton = pill;
    refs.LivesCountText = pill.IconLabel;
    refs.LivesInfoText = pill.Value;
    refs.LivesButtonObject = pill.Plus;
    // Laid over the heart icon and hidden at first; SetLivesState switches between it and the
    // number.
    refs.InfiniteLivesObject = widgets::Picture(*pill.Icon, "common/heart_infinite", 0).Stretch().Hidden();
}

} // namespace

LivesPanelView& widgets::LivesCounter(Node& parent, IAPOfferTriggerContext triggerContext, float width) {
    auto& panel = AddView<LivesPanelView>(parent, "LivesPanel", BuildLivesPanel);
    panel.Root().Size(width, 128);
    panel.SetTriggerContext(triggerContext);
    return panel;
}

void ShowLivesTime(AdaptiveText& label) {
    TextData time = Systems().LivesSystem().GetLivesTimeToShow();
    // Text with a key, such as "Full", is left as it is.
    if (time.Key == Key::None) {
        // The countdown comes with a blank before each number.
        std::erase(time.Text, ' ');
    }
    label.SetTextData(time);
}

void LivesPanelView::InitializeButtons() {
    OnTap(_viewRefs.LivesButton, [this] { ShowLivesPopup(); });
}

void LivesPanelView::Show(const std::any& model) {
    BaseResourceView::Show(model);
    // Without a model the handler stays empty, which is why it is tested before each use.
    _handler = ModelOr<Ref<ILivesPanelHandler>>(model);
    // Draws the state before the first tick, so the counter is right as soon as it appears.
    SetLivesState();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
}

void LivesPanelView::Hide() {
    BaseResourceView::Hide();
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void LivesPanelView::SetLivesState() {
    const BaseLivesSystem& lives = Systems().LivesSystem();
    const bool isInfinite = lives.IsInfiniteLivesActive();
    // Infinite lives also cover the setting that bypasses lives, so the plus is hidden then too.
    const bool canRefill = !isInfinite && !lives.IsFull();
    ShowLivesTime(*_viewRefs.LivesInfoText);
    _viewRefs.InfiniteLivesObject->SetActive(isInfinite);
    _viewRefs.LivesCountText->SetActive(!isInfinite);
    _viewRefs.LivesCountText->SetText(std::to_string(lives.LivesCount()));
    // Only the plus goes: the popup opens in every state, and shows when the lives are full.
    _viewRefs.LivesButtonObject->SetActive(canRefill);
}

void LivesPanelView::ShowLivesPopup() {
    Systems().UISystem().ShowView({Views::LivesPopup, LivesPopupViewContext{_triggerContext, *this}});
}

void LivesPanelView::OnClickCoinLiveRefillButton() {
    BaseLivesSystem& lives = Systems().LivesSystem();
    // The clock may have filled the lives while the popup was open, and a refill would then take
    // coins for nothing.
    if (lives.IsFull()) {
        return;
    }
    // RefillLives calls this only when coins are about to be taken, so the handler is not told of
    // a free refill.
    const auto onRefill = [this] {
        if (_handler) {
            _handler->OnLivesRefilled();
        }
    };
    // Redraws whatever the result, so a refusal for lack of coins just shows the same state again.
    lives.RefillLives(onRefill, [this](bool) { SetLivesState(); });
}

void LivesPanelView::OnClickAdLiveRefillButton() {
    BaseLivesSystem& lives = Systems().LivesSystem();
    if (!lives.IsFull()) {
        // The lives are not full here, so the countdown to the next one keeps running.
        lives.GetLivesOnRV(lives.LivesOnRV());
        SetLivesState();
    }
}

void LivesPanelView::OnMarketClose() {
    if (_handler) {
        _handler->OnMarketClose();
    }
}

} // namespace velkit
