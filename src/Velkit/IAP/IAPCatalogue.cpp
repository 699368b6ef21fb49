/*
 * Searches the shared catalogue from front to back, so the first of several duplicates wins; a
 * missing name throws, while an unknown product gives null.
 */
#include "Velkit/IAP/IAPCatalogue.h"

#include "Velkit/Configurations/SharedConfig.h"

namespace velkit {

const IAPCatalogue& IAPCatalogue::Get() {
    return SharedConfig<IAPCatalogue>("IAPCatalogue");
}

const IAPData& IAPCatalogue::Entry(std::string_view name) const {
    const auto found = std::ranges::find(IAPsData, name, &IAPData::Name);
    if (found == IAPsData.end()) {
        throw AssetError(fmt::format("config/IAPCatalogue.json has no entry {}", name));
    }
    return *found;
}

const IAPData* IAPCatalogue::FindByProduct(std::string_view productId) const {
    // Entries that are free or paid for by an ad are passed over, even if their product id
    // matches.
    const auto found = std::ranges::find_if(
        IAPsData, [&](const IAPData& entry) { return entry.IsInapp() && entry.ProductId() == productId; });
    return found == IAPsData.end() ? nullptr : &*found;
}

} // namespace velkit
