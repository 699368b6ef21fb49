/*
 * Fetches the page's view, which View() dereferences, so Initialize comes first.
 */
#include "Velkit/GameMenu/BaseMenuViewSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void BaseMenuViewSystem::Initialize() {
    _view = Systems().UISystem().GetView(_viewType);
}

} // namespace velkit
