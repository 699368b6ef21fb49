#include "Velkit/IAP/IAPLifeCycle.h"

namespace velkit {

void IAPLifeCycle::Initialize() {
    // TODO(Purchases)
}

} // namespace velkit
