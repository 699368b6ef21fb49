/*
 * Copies a store product into a plain record for reports and callbacks, stamped with the local
 * time.
 */
#include "Velkit/IAP/TransactionRecord.h"

namespace velkit {

TransactionRecord::TransactionRecord(const platform::StoreProduct* product)
    : Time(WallClock::LocalNow().ToString("MM/dd/yyyy HH:mm:ss")) {
    if (!product) {
        // Without a product only the time is set.
        return;
    }
    TransactionID = product->TransactionId;
    SkuId = product->Definition.Id;
    StoreSpecificId = product->Definition.StoreSpecificId;
    Receipt = product->Receipt;
    CurrencyCode = product->Metadata.CurrencyCode;
    LocalizedPrice = product->Metadata.Price;
    LocalizedTitle = product->Metadata.Title;

    constexpr std::string_view NoCents = ".00";
    LocalizedStringPrice = product->Metadata.PriceText;
    // "$5.00" becomes "$5"; "$4.99" and "5.00 €" stay, as they do not end in ".00".
    if (LocalizedStringPrice.ends_with(NoCents)) {
        LocalizedStringPrice.resize(LocalizedStringPrice.size() - NoCents.size());
    }
}

} // namespace velkit
