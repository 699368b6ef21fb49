#pragma once

#include "Velkit/Journey/UserJourneyData.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// One saved ledger: its counters, and what was earned and spent.
class UserJourney {
public:
    /// `name` begins the keys of its two variables.
    explicit UserJourney(const std::string& name);

    /// With no record saved, it starts one dated now.
    void Initialize();
    const JourneyData& Data() const { return _data.journey_data; }
    /// With `remove_ads` brought up to date.
    const UserJourneyData& BuildJourneyData();

    void Count(int JourneyData::*counter);
    void AddAdRevenue(double JourneyData::*kind, double amount);
    void AddIAPRevenue(double amount);
    void AddTo(EconomyJourneyData::Ledger EconomyJourneyData::*ledger, const std::string& category,
               const std::string& item, int amount);

    /// Zeroes the counters and the revenues, but not the economy.
    void ResetJourney();
    void ClearEconomy() { _economyDataDB.SetValue(""); }

private:
    void Save() { _journeyDataDB.SetValue(ToJson(_data.journey_data).Dump()); }

    DBString _journeyDataDB;
    DBString _economyDataDB;
    UserJourneyData _data;
};

} // namespace velkit
