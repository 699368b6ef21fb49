#pragma once

#include "platform/StoreProduct.h"

namespace platform {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed() = 0;
    /// A paid transaction. It stays pending, and is delivered again at every start, until it is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// The app store. Every purchase that is started ends in one call of the listener.
class IStore {
public:
    static std::unique_ptr<IStore> CreateDefault();
    virtual ~IStore() = default;

    virtual void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;

    /// Those of the game's products that the store lists. Empty until it has initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null for a product that the store does not list.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    virtual void StartPurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    virtual void RedeliverPendingPurchases() = 0;
    /// Brings the receipts of what the player owns up to date.
    virtual Future<> RestoreTransactions() = 0;
};

} // namespace platform
