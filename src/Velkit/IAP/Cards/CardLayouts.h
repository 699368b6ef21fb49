#pragma once

#include "Velkit/IAP/Cards/BasicIAPBundleView.h"
#include "Velkit/IAP/Cards/DailyOfferIAPView.h"

namespace velkit {

/// The buy cards' templates. Each card's button is named "Buy".
namespace cards {

inline constexpr float Width = 1312;
inline const Vec2 PackSize{416, 560};

BasicIAPBundleView& Bundle(Node& parent, float width = Width);
TimedIAPBundleView& TimedBundle(Node& parent);
BasicSingleIAPView& Pack(Node& parent);
BaseIAPView& RemoveAds(Node& parent);
FreeDailyOfferIAPView& DailyGift(Node& parent);
DailyOfferIAPView& VideoGift(Node& parent);

/// The card that an offer's configs name. Throws when they name none.
BaseIAPView& FromConfigs(Node& parent, const BaseIAPViewData& data);
/// Registers the templates that configs may name.
void RegisterTemplates();

} // namespace cards

} // namespace velkit
