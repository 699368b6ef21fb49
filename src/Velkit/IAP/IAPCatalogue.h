#pragma once

#include "Velkit/IAP/IAPData.h"

namespace velkit {

/// Everything that is sold or given away: config/IAPCatalogue.json. Entries stay put while the application runs.
struct IAPCatalogue {
    static const IAPCatalogue& Get();

    /// Throws `AssetError` for an unknown name.
    const IAPData& Entry(std::string_view name) const;
    /// The first entry that sells this store product, or null.
    const IAPData* FindByProduct(std::string_view productId) const;

    std::vector<IAPData> IAPsData;
    RECORD_FIELDS(IAPsData);
};

} // namespace velkit
