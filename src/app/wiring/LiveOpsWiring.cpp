/*
 * Registers a template that builds the battle pass card under a given parent and returns its root
 * node.
 */
#include "Velkit/LiveOps/BattlePass/Popups/BattlePassIAPCardView.h"
#include "app/wiring/Wiring.h"

namespace app {

void WireLiveOps() {
    engine::Templates::Register("BattlePassIAPCardView", [](engine::Node& parent) -> engine::Node& {
        return velkit::BattlePassIAPCardView::Create(parent).Root();
    });
}

} // namespace app
