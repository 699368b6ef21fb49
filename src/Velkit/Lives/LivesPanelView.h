#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/UI/BaseResourceView.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// A screen that holds a lives panel.
class ILivesPanelHandler {
public:
    virtual ~ILivesPanelHandler() = default;

    /// A refill is about to be paid for.
    virtual void OnLivesRefilled() {}
    /// The coin offers, opened from the lives popup, have closed.
    virtual void OnMarketClose() {}
};

/// The panel, as the popup that it opened sees it.
class ILivesPopupHandler {
public:
    virtual ~ILivesPopupHandler() = default;

    virtual void OnClickCoinLiveRefillButton() = 0;
    virtual void OnClickAdLiveRefillButton() = 0;
    virtual void OnMarketClose() = 0;
};

/// The model of the lives popup.
struct LivesPopupViewContext {
    velkit::IAPOfferTriggerContext IAPOfferTriggerContext = velkit::IAPOfferTriggerContext::MainMenu;
    Ref<ILivesPopupHandler> handler;
};

struct LivesPanelViewRefs : BaseResourceViewRefs {
    Ref<CounterPill> LivesButton;
    Ref<AdaptiveText> LivesCountText;
    Ref<AdaptiveText> LivesInfoText;
    /// The plus that shows while there is room for more.
    Ref<Node> LivesButtonObject;
    Ref<Node> InfiniteLivesObject;
};

/// The counter of lives, which screens embed. It counts down to the next life, and opens the lives popup.
class LivesPanelView : public BaseResourceView<LivesPanelViewRefs>, public ILivesPopupHandler, public IClock {
public:
    /// For placing it.
    ui::Node& Root() const { return *_viewRefs.ContainerRect; }
    void SetTriggerContext(IAPOfferTriggerContext triggerContext) { _triggerContext = triggerContext; }

    /// The model is a `Ref<ILivesPanelHandler>`, or none.
    void Show(const std::any& model = {}) override;
    void Show(ILivesPanelHandler& handler) { Show(std::any(Ref<ILivesPanelHandler>(handler))); }
    void Hide() override;
    /// Works whether or not the panel is shown.
    void ShowLivesPopup();

    void OnClickCoinLiveRefillButton() override;
    void OnClickAdLiveRefillButton() override;
    void OnMarketClose() override;
    void Tick() override { SetLivesState(); }

private:
    void InitializeButtons() override;
    void SetLivesState();

    IAPOfferTriggerContext _triggerContext = IAPOfferTriggerContext::MainMenu;
    Ref<ILivesPanelHandler> _handler;
};

/// Writes the time to the next life, or what is left of infinite lives, or "Full".
void ShowLivesTime(AdaptiveText& label);

namespace widgets {

/// Hidden until its `Show`. Its button is named "Lives".
LivesPanelView& LivesCounter(Node& parent, IAPOfferTriggerContext triggerContext, float width = 416);

} // namespace widgets

} // namespace velkit
