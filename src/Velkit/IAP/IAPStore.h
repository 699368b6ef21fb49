#pragma once

#include "Velkit/IAP/IAPRecordBook.h"
#include "Velkit/IAP/IIAPStoreListener.h"
#include "Velkit/IAP/RestoreStatus.h"
#include "Velkit/IAP/TransactionRecord.h"
#include "platform/IStore.h"

namespace velkit {

struct IAPProduct;

using ProductCallback = std::function<void(const TransactionRecord&)>;

/// The only part of the game that talks to the app store. A transaction is recorded, granted and marked as claimed
/// within one frame, and so saved whole or not at all; the app store acts on the confirmation only after that.
class IAPStore : public Object, public platform::IStoreListener {
public:
    void Initialize(IIAPStoreListener& listener);
    bool IsInitialized() const { return _isInitialized; }

    /// Ends in the listener's PurchaseSucceeded or PurchaseFailed.
    void PurchaseProduct(const std::string& productId);

    void RestorePurchases();
    void ManualRestore() { Restore(RestoreStatus::Manual); }
    void AutoRestore() { Restore(RestoreStatus::Auto); }

    // Null for an unknown product.
    const IAPProduct* GetIAPProduct(std::string_view id) const;
    const platform::StoreProduct* GetProduct(std::string_view id) const;

    /// "USD 4.99".
    std::string GetLocalizePrice(std::string_view id) const { return GetLocalizePrice(GetProduct(id)); }
    static std::string GetLocalizePrice(const platform::StoreProduct* product);
    /// Calls back once the store has initialised; never for a product that it does not list.
    void OnFetchProductEvent(const std::string& id, ProductCallback callback);

    const velkit::IAPRecordList& IAPRecordList() const { return _iAPRecordBook.IAPRecordList(); }
    const IAPRecordBook& RecordBook() const { return _iAPRecordBook; }
    std::vector<IAPRecord> GetRecords(const std::vector<std::string>& productIds) const;
    void UpdateRecordStatus(const std::vector<IAPRecord>& records, IAPRecordStatus status);

private:
    void OnInitialized() override;
    void OnInitializeFailed() override {}
    void ProcessPurchase(const platform::StoreProduct& product) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, PurchaseFailureReason reason) override;

    void ConfirmUnfinishedPurchases();
    void ConfirmIfClaimed(const platform::StoreProduct& product);
    std::optional<IAPRecord> GetUnfinishedRecord(const platform::StoreProduct& product) const;
    std::optional<IAPRecord> GetTransactionRecord(const platform::StoreProduct& product) const;
    void ForcePurchaseProduct(const IAPRecord& record, const TransactionRecord& transaction);
    void ReportSuccess(const TransactionRecord& transaction, const IAPInteractionData& context) const;
    void Recover(const IAPRecord& record);
    void HandleDuplicate(const platform::StoreProduct& product);
    void PurchaseFailed();

    void Restore(RestoreStatus status);
    void OnTransactionsRestored(bool success);
    void RestoreProducts();
    void OnFetchProduct(const std::string& id, const ProductCallback& callback) const;

    IAPRecordBook _iAPRecordBook;
    Ref<IIAPStoreListener> _iAPSystem;
    RestoreStatus _restoreStatus = RestoreStatus::None;
    bool _isInitialized = false;
    std::vector<Action> _waitingFetches;
};

} // namespace velkit
