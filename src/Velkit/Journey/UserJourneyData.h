/*
 * Holds the records that journeys are saved and reported in. JourneyData and EconomyJourneyData
 * are saved apart from each other, and UserJourneyData joins them; the level and lifetime records
 * add what is filled in for a report.
 */
#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Kit.h"
#include "Velkit/Powerups/PowerupTypes.h"

namespace velkit {

// The fields are spelt as the dashboards know them.

/// Revenues are in US dollars.
struct JourneyData {
    int rvs_watched = 0;
    int inters_watched = 0;
    bool is_premium_user = false;
    bool remove_ads = false;
    // When the ledger was first made, as round-trip UTC text.
    std::string install_date;
    // The sum of the three ad revenues below.
    double ad_revenue = 0;
    double inter_revenue = 0;
    double rv_revenue = 0;
    double banner_revenue = 0;
    double iap_revenue = 0;
    RECORD_FIELDS(rvs_watched, inters_watched, is_premium_user, remove_ads, install_date, ad_revenue, inter_revenue,
                  rv_revenue, banner_revenue, iap_revenue);
};

// Fifty coins earned are kept in Source as 50, under the name of where they came from and then
// "Coin".
struct EconomyJourneyData {
    /// Amounts by category, then by item.
    using Ledger = OrderedMap<std::string, OrderedMap<std::string, int>>;

    Ledger Source;
    Ledger Sink;
    RECORD_FIELDS(Source, Sink);
};

struct UserJourneyData {
    JourneyData journey_data;
    EconomyJourneyData economy_data;
    RECORD_FIELDS(journey_data, economy_data);
};

// The balance at the time of the report, not an amount earned.
struct CoinJourneyData {
    int CurrentCoins = 0;
    RECORD_FIELDS(CurrentCoins);
};

template <class Kind> struct InventoryJourneyData {
    OrderedMap<Kind, int> Data;
    RECORD_FIELDS(Data);
};

using BoosterJourneyData = InventoryJourneyData<BoosterType>;
using PowerupJourneyData = InventoryJourneyData<PowerupTypes>;

struct LevelBaseUserJourneyData : UserJourneyData {
    // Stays first: GetLevelBasedJourneyData() fills it by position, right after the base.
    int attempt_number = 0;
    float level_complete_pct = 0;
    CoinJourneyData Coins_Journey_Data;
    BoosterJourneyData Boosters_Journey_Data;
    PowerupJourneyData Powerup_Journey_Data;
    RECORD_FIELDS_WITH_BASE(UserJourneyData, attempt_number, level_complete_pct, Coins_Journey_Data,
                            Boosters_Journey_Data, Powerup_Journey_Data);
};

struct LifeTimeUserJourneyData : UserJourneyData {
    int session_count = 0;
    RECORD_FIELDS_WITH_BASE(UserJourneyData, session_count);
};

// The order counts: GetUserIAPSpendingCategory() steps up from Minnow by the number of thresholds
// reached.
NAMED_ENUM(UserIAPSpendingCategory, Free, Minnow, Dolphin, Shark, Squid, Whale, SuperWhale);

} // namespace velkit
