#include "Velkit/MainMenu/World/WorldMainMenuSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/IMetaSystem.h"

namespace velkit {

void WorldMainMenuSystem::LoadHomeView(const BaseMenuViewData& data) {
    const bool canUpgrade =
        Systems().MetaSystem().CanUpdateMeta() && data.ContextType == LoadHomeContextType::LevelComplete;
    // The page is shown first, since a view is set up at its first showing. It starts the queue itself, once the
    // world has had its turn.
    Show(WorldMainMenuViewData{data, canUpgrade});
    BaseMainMenuViewSystem::LoadHomeView(data);
}

} // namespace velkit
