#pragma once

#include "engine/ui/Ui.h"
#include "platform/Service.h"

namespace platform {

/// A card of the game's own that stands where an ad would.
struct HouseCard {
    Ref<ui::Node> Root;
    /// The picture and its words, which count a click.
    Ref<ui::Button> Creative;

    // A banner has none of these.
    Ref<ui::Text> Status;
    Ref<ui::Panel> Progress;
    /// Both are hidden at first.
    Ref<ui::Button> Close;
    Ref<ui::Button> Abandon;
};

inline constexpr float HouseBannerHeight = 200;

/// Fills a cover. The cards take turns, by the number of those shown before.
HouseCard BuildHouseCard(ui::Node& cover, int turn);
HouseCard BuildHouseBanner(int turn);

} // namespace platform
