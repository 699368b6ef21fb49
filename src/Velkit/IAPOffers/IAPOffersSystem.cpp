#include "Velkit/IAPOffers/IAPOffersSystem.h"

namespace velkit {

void IAPOffersSystem::PreInitialize() {
    // TODO(Offers)
}

void IAPOffersSystem::Initialize() {
    // TODO(Offers)
}

} // namespace velkit
