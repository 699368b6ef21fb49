/*
 * Builds the node tree that carries the world, with both boxes stretched over the parent and the
 * overlay added after the stage, and hands the play button on to the meta system.
 */
#include "Velkit/Meta/World/WorldMetaContainer.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "engine/ui/Node.h"

namespace velkit {

WorldMetaContainer& WorldMetaContainer::Create(Node& parent) {
    return Instantiate<WorldMetaContainer, ui::Node>(parent, "WorldMeta", [](ui::Node& root, WorldMetaContainer& meta) {
        root.Stretch();
        meta._stage = ui::Box(root, "Stage").Stretch();
        meta._overlay = ui::Box(root, "Overlay").Stretch();
    });
}

void WorldMetaContainer::PlayButtonClicked() {
    Systems().MetaSystem().PlayButtonClicked();
}

} // namespace velkit
