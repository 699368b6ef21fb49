/*
 * Defines the records that make up the events and declares the calls that send them. Items and
 * currencies are gathered in a `Product`, which serves both as the content of a reward and as
 * either side of a transaction. Records with `RECORD_FIELDS` are sent under their own member
 * names, so renaming a member changes the event. `AdReport` has no such list: `Ad` turns it into
 * fields by hand.
 */
#pragma once

#include "publisher/core/ITovoModule.h"

namespace publisher {

// The records are spelt as the publisher's dashboards know them.

struct Item {
    std::string itemName;
    std::string itemType;
    int itemAmount = 0;
    RECORD_FIELDS(itemName, itemType, itemAmount);
};

struct VirtualCurrency {
    std::string virtualCurrencyName;
    std::string virtualCurrencyType;
    int virtualCurrencyAmount = 0;
    RECORD_FIELDS(virtualCurrencyName, virtualCurrencyType, virtualCurrencyAmount);
};

struct RealCurrency {
    std::string realCurrencyType;
    float realCurrencyAmount = 0;
    RECORD_FIELDS(realCurrencyType, realCurrencyAmount);
};

// Holds any number of items and virtual currencies, but at most one amount of real currency.
struct Product {
    std::vector<Item> items;
    std::optional<RealCurrency> realCurrency;
    std::vector<VirtualCurrency> virtualCurrencies;
    RECORD_FIELDS(items, realCurrency, virtualCurrencies);
};

struct Reward {
    std::string rewardName;
    Product rewardProducts;
    RECORD_FIELDS(rewardName, rewardProducts);
};

struct Transaction {
    std::string transactionName;
    Product productsSpent;
    Product productsReceived;
    std::string productID;
    std::string transactionID;
    RECORD_FIELDS(transactionName, productsSpent, productsReceived, productID, transactionID);
};

/// One attempt at a level.
struct Mission {
    std::string missionType;
    std::string missionName;
    // Most mission events keep this as a number, but `PowerUpUsed` sends it as text.
    int missionID = 0;
    int missionAttempt = 0;
    RECORD_FIELDS(missionType, missionName, missionID, missionAttempt);
};

NAMED_ENUM(AdType, RV, Interstitial, Banner);
// These names leave the program: `Ad` builds the event's name from the step, so renaming or adding
// a step renames or adds an event.
NAMED_ENUM(AdStep, Loaded, LoadFail, Show, ShowFail, Hide, Clicked, RewardReceived);

/// What is missing is left out of the event.
struct AdReport {
    AdType Type = AdType::RV;
    AdStep Step = AdStep::Loaded;
    std::string Placement;
    std::optional<std::string> Network;
    // Several callers fill this record by position. The level and the error code have the same
    // type, so swapping the two members would still compile and send each under the other's key.
    std::optional<int> Level;
    std::optional<int> ErrorCode;
    // The type is qualified because the member itself takes the name `Reward` inside this struct.
    std::optional<publisher::Reward> Reward;
};

/// The publisher's analytics runtime. Each call is one event, named "<family>/<name>", which also carries the
/// caller's `data`, the player's level, the build's version and the A/B cohorts.
namespace TovoAnalytics {

void SetPlayerLevel(int playerLevel);
void SetBuildVersion(std::string buildVersion);
void AbCohort(const std::string& experimentName, const std::string& experimentCohort);
void ClearAbCohort(const std::string& experimentName);

// Must come before the four calls below, whose time in the level is counted from this one. Only
// one start is kept, so a later call replaces it.
void MissionStarted(const Mission& mission, const Json& data);
void MissionStep(const Mission& mission, const Json& data, std::string_view stepName);
void MissionCompleted(const Mission& mission, const Json& data);
void MissionFailed(const Mission& mission, const Json& data, std::string_view failReason);
void MissionAbandoned(const Mission& mission, const Json& data);

void UiInteraction(std::string_view uiAction, std::string_view uiName, std::string_view uiLocation,
                   std::string_view uiType, const Json& data);
void PowerUpUsed(const Mission& mission, std::string_view powerUpName, const Json& data);
void ItemCollected(const Reward& reward, const Json& data);
void Economy(const Transaction& transaction, std::string_view placement, const Json& data);
void InAppPurchase(const Transaction& transaction, std::string_view placement, const Json& data);
// The banners' bridge leaves `data` out; the event still gets its `additionalData` key, with a
// default value.
void Ad(const AdReport& report, const Json& data = {});

} // namespace TovoAnalytics
} // namespace publisher
