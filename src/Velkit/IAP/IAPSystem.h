#pragma once

#include "Velkit/IAP/IAPStore.h"
#include "Velkit/IAP/IIAPLifeCycleListener.h"

namespace velkit {

/// The game's side of the store: remembers which purchase is open, and hands each outcome to whom it concerns.
class IAPSystem : public Object, public IIAPStoreListener, public IIAPLifeCycleListener {
public:
    void Initialize();

    IAPStore& Store() { return _iAPStore; }
    const velkit::IAPRecordList& IAPRecordList() const { return _iAPStore.IAPRecordList(); }
    /// Any record makes a payer, whatever its status.
    bool IsPayer() const { return !IAPRecordList().Records.empty(); }

    void FetchProductInfo(const std::string& productId, ProductCallback callback);
    void PurchaseProduct(const std::string& productId, IIAPPurchaser& listener,
                         const IAPInteractionData& data) override;
    void RestorePurchases() { _iAPStore.RestorePurchases(); }

    bool IsPurchaseOpen(std::string_view productId) const override;
    void PurchaseRestored(const std::string& productId) override;
    void PurchaseRecovered(const std::string& productId) override;
    IAPInteractionData PurchaseSucceeded(IAPRecordStatus status) override;
    IAPInteractionData PurchaseFailed() override;
    std::optional<IAPInteractionData> PurchaseProcessed() override;

private:
    struct IAPInProcessData {
        std::string ProductId;
        Ref<IIAPPurchaser> IAPListener;
        velkit::IAPInteractionData IAPInteractionData;
    };

    IAPStore _iAPStore;
    IAPInProcessData _iAPInProcess;
};

} // namespace velkit
