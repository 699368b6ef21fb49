#pragma once

#include "Velkit/IAP/Cards/BasicSingleIAPView.h"
#include "Velkit/IAP/Cards/OfferCountdown.h"

namespace velkit {

/// A gift's card. It stays after a claim, and counts down to the next.
class DailyOfferIAPView : public BasicSingleIAPView {
public:
    void Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                    Ref<IIAPViewContainer> container) override;
    void Show(const IAPInteractionData& context, const BaseIAPViewData& data) override;
    void Hide() override { _countdown.Stop(); }
    void StartTimer();

    Ref<AdaptiveText> Timer;
    Ref<Node> TimerObj;
    Ref<AdaptiveText> RewardText;

protected:
    void PurchaseSuccessfull(const IAPPurchaseResponseData& response) override;
    virtual void MoveToAvailableState() { UpdateView(true); }

private:
    void UpdateView(bool isAvailable);

    OfferCountdown _countdown;
};

/// The shop's free gift, which lights the shop's button at home when it comes back.
class FreeDailyOfferIAPView final : public DailyOfferIAPView {
protected:
    void MoveToAvailableState() override;
};

} // namespace velkit
