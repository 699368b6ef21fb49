/*
 * Runs the home page without a map: the panel is disabled and given a hidden container, whose play
 * button leads back through the meta system to the shared start of a level.
 */
#include "Velkit/Meta/NoMeta/NoMeta.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/MainMenu/BaseMainMenuViewSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Meta/IMetaView.h"
#include "Velkit/Meta/NoMeta/NoMetaContainer.h"
#include "engine/ui/Node.h"

namespace velkit {

void NoMetaContainer::PlayButtonClicked() {
    Systems().MetaSystem().PlayButtonClicked();
}

void NoMeta::Initialize(MetaCurrency& metaCurrency) {
    BaseMeta::Initialize(metaCurrency);
    _mainMenu = HomePage();
}

void NoMeta::LoadMeta(IMetaView& metaView, bool canPlayAnim) {
    BaseMeta::LoadMeta(metaView, canPlayAnim);
    metaView.Disable();
    // `Disable` hides the button but leaves the remembered state; clearing it keeps a later
    // `Enable` from showing it.
    metaView.SetMetaButtonState(false);
    metaView.SetMetaTransform(GetMetaContainer(), false);
}

BaseMetaContainer& NoMeta::CreateContainer(Node& parent) {
    return ui::Box(parent, "NoMeta").Add<NoMetaContainer>();
}

} // namespace velkit
