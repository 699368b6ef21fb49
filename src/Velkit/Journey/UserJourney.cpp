/*
 * Keeps one ledger in memory and writes it to two saved variables, one for counters and revenues
 * and one for the economy. Initialize() must run first, since it replaces what is in memory with
 * what is saved. From then on the methods that add also save, so no separate call is needed.
 */
#include "Velkit/Journey/UserJourney.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {
namespace {

template <class Record> bool Load(Record& record, const DBString& saved) {
    return !saved.GetValue().empty() && TryPopulate(record, saved.GetValue(), saved.GetKey());
}

void AddSaturating(int& total, int amount) {
    // Summed as double, where two ints can't overflow: 2147483647 + 1 reaches TruncateToInt() as
    // 2147483648.
    total = TruncateToInt(static_cast<double>(total) + amount);
}

} // namespace

UserJourney::UserJourney(const std::string& name)
    : _journeyDataDB(name + "JourneyData"), _economyDataDB(name + "EconomyJourneyData") {}

void UserJourney::Initialize() {
    _data = {};
    Load(_data.economy_data, _economyDataDB);
    // A record that can't be read is dated afresh too.
    if (!Load(_data.journey_data, _journeyDataDB)) {
        _data.journey_data.install_date = WallClock::UtcNow().ToRoundTripUtc();
        Save();
    }
}

const UserJourneyData& UserJourney::BuildJourneyData() {
    _data.journey_data.remove_ads = Systems().AdSystem().IsRemoveAdsPurchased();
    return _data;
}

void UserJourney::Count(int JourneyData::*counter) {
    AddSaturating(_data.journey_data.*counter, 1);
    Save();
}

void UserJourney::AddAdRevenue(double JourneyData::*kind, double amount) {
    _data.journey_data.*kind += amount;
    // Raised along with the kind, so that ad_revenue stays the sum of the kinds.
    _data.journey_data.ad_revenue += amount;
    Save();
}

void UserJourney::AddIAPRevenue(double amount) {
    _data.journey_data.iap_revenue += amount;
    // A zero or negative amount leaves the flag as it was.
    _data.journey_data.is_premium_user |= amount > 0;
    Save();
}

void UserJourney::AddTo(EconomyJourneyData::Ledger EconomyJourneyData::*ledger, const std::string& category,
                        const std::string& item, int amount) {
    AddSaturating((_data.economy_data.*ledger)[category][item], amount);
    _economyDataDB.SetValue(ToJson(_data.economy_data).Dump());
}

void UserJourney::ResetJourney() {
    JourneyData& data = _data.journey_data;
    // The fields not named here go back to their defaults.
    data = {.is_premium_user = data.is_premium_user, .remove_ads = data.remove_ads, .install_date = data.install_date};
    // The kept fields reach the saved variable again with the next Save().
    _journeyDataDB.ResetToDefaultValue();
}

} // namespace velkit
