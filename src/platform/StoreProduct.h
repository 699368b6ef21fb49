#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);

NAMED_ENUM(PurchaseFailureReason, StoreUnavailable, AnotherPurchaseOpen, ProductUnavailable, BadReceipt, UserCancelled,
           PaymentDeclined, DuplicateTransaction, Unknown);

/// A product as the game asks for it.
struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string Title;
    std::string CurrencyCode;
    double Price = 0;
    std::string PriceText;
};

/// A product as the store knows it, with the player's transaction if there is one.
struct StoreProduct {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool IsAvailable = true;
    std::string TransactionId;
    /// A JSON envelope with a "Payload". A consumable has one only until its transaction is confirmed.
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

} // namespace platform
