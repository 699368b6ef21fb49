/*
 * Passes the stored view references to the UI system, at creation and again at start.
 */
#include "Velkit/App/ReferenceInjector.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void ReferenceInjector::InjectReferences() const {
    Systems().UISystem().Inject(_uIViewRefs);
}

} // namespace velkit
