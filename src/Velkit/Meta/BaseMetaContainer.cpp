/*
 * Keeps a shown container in step with the theme: showing applies the current one and subscribes,
 * hiding unsubscribes.
 */
#include "Velkit/Meta/BaseMetaContainer.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "engine/ui/Node.h"

namespace velkit {

void BaseMetaContainer::Show(const std::any& /*model*/) {
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
}

void BaseMetaContainer::Hide() {
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
}

void BaseMetaContainer::ResetCanvas() {
    // The reference cast throws `std::bad_cast` on another kind of node.
    dynamic_cast<ui::Node&>(GetNode()).Stretch();
}

} // namespace velkit
