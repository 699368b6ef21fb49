#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"

namespace velkit {

void FullScreenOffersFlowSystem::PreInitialize() {
    // TODO(Offers)
}

void FullScreenOffersFlowSystem::Initialize() {
    // TODO(Offers)
}

void FullScreenOffersFlowSystem::ResourceViewClicked(const ResourceViewClickSourceData& sourceData) {
    // TODO(Offers)
    if (sourceData.OnFlowClose) {
        sourceData.OnFlowClose();
    }
}

std::deque<PopupEntry> FullScreenOffersFlowSystem::GetFullScreenOffers(LoadHomeContextType /*context*/) {
    // TODO(Offers)
    return {};
}

} // namespace velkit
