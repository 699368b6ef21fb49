#include "Velkit/IAP/IAPSystem.h"

namespace velkit {

void IAPSystem::Initialize() {
    // TODO(Purchases)
}

void IAPSystem::RestorePurchases() {
    // TODO(Purchases)
}

const IAPRecordList& IAPSystem::IAPRecordList() const {
    // TODO(Purchases)
    return _records;
}

} // namespace velkit
