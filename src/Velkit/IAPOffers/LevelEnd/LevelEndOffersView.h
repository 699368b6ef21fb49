#pragma once

#include "Velkit/IAP/IAPInteractionData.h"
#include "Velkit/IAP/IIAPViewContainer.h"
#include "engine/ui/Node.h"

namespace velkit {

NAMED_ENUM(LevelEndType, Revive, LifeDeduction);

/// The carousel of offers under the revive and lives popups.
class LevelEndOffersView : public Component {
public:
    ui::Node& Root() const { return static_cast<ui::Node&>(GetNode()); }

    // TODO(Offers)
    void Initialize(IIAPViewContainer& /*handler*/) {}
    bool SetAvailableOffers(LevelEndType /*type*/) { return false; }
    void Show(const IAPInteractionData& /*context*/, float /*delay*/) {}
    void Hide() {}
    void IAPPurchased() {}
};

namespace widgets {

inline LevelEndOffersView& LevelEndOffers(Node& parent, bool /*showsReviveFloater*/) {
    return ui::Box(parent, "Offers").Size(1440, 620).Add<LevelEndOffersView>();
}

} // namespace widgets

} // namespace velkit
