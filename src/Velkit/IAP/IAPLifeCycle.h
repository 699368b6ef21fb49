#pragma once

#include "Velkit/IAP/IIAPLifeCycleListener.h"
#include "Velkit/IAP/IIAPResponse.h"

namespace velkit {

/// Takes a purchase from the tap on its button to its rewards, however it is paid for.
class IAPLifeCycle : public Object, public IIAPPurchaser {
public:
    void Initialize() { _iAPInProcess.IAPResponse = nullptr; }

    void ProcessPurchase(const IAPPurchaseRequestData& request, const IAPInteractionData& context);
    void AdShown(bool watched);
    /// The entry of the last purchase that was started, or null.
    const IAPData* IAPInProcessData() const { return _iAPInProcess.MonetizationData; }

    void PurchaseProcessed() override;
    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;
    void PurchaseAlreadyOwned() override { AnnounceSuccess(); }
    void PurchaseFailed() override;

private:
    void ShowRewardedAd(const IAPData& entry);
    void AnnounceSuccess();

    IAPPurchaseRequestData _iAPInProcess;
};

} // namespace velkit
