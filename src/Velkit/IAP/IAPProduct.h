#pragma once

#include "Velkit/Kit.h"
#include "platform/StoreProduct.h"

namespace velkit {

/// A product of the app store.
struct IAPProduct {
    /// The id used on every platform, and the key of records and restores.
    std::string AndroidProductId;
    std::string IosProductId;
    platform::ProductType ProductType = platform::ProductType::Consumable;

    const std::string& ProductId() const { return AndroidProductId; }
    platform::ProductDefinition ProductDefinition() const { return {AndroidProductId, AndroidProductId, ProductType}; }

    void UpdateData(std::string androidProductId, std::string iosProductId, platform::ProductType type) {
        *this = {std::move(androidProductId), std::move(iosProductId), type};
    }

    RECORD_FIELDS(AndroidProductId, IosProductId, ProductType);
};

} // namespace velkit
