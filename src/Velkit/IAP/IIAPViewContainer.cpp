/*
 * Gives screens with buy cards a default answer to failure, which they may override.
 */
#include "Velkit/IAP/IIAPViewContainer.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void IIAPViewContainer::PurchaseFail() {
    Systems().UISystem().ShowView({Views::PurchaseFailedView});
}

} // namespace velkit
