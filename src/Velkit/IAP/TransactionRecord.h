#pragma once

#include "Velkit/Kit.h"
#include "platform/StoreProduct.h"

namespace velkit {

using platform::PurchaseFailureReason;

/// A snapshot of a store product, for the buy cards and for analytics.
struct TransactionRecord {
    /// `product` may be null.
    explicit TransactionRecord(const platform::StoreProduct* product = nullptr);

    std::string TransactionID;
    std::string SkuId;
    std::string StoreSpecificId;
    /// Local time.
    std::string Time;
    std::string Receipt;
    std::string CurrencyCode;
    double LocalizedPrice = 0;
    /// Without a trailing ".00".
    std::string LocalizedStringPrice;
    std::string LocalizedTitle;
};

} // namespace velkit
