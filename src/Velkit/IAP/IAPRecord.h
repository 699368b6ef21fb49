#pragma once

#include "Velkit/Kit.h"

#include <string>
#include <vector>

namespace velkit {

NAMED_ENUM(IAPRecordStatus, IAPCallbackReceived, RewardClaimed);

/// One purchase, as it is saved.
struct IAPRecord {
    std::string TransactionID;
    std::string SkuId;
    /// The name of an IAPRecordStatus.
    std::string Status;
    std::string Time;
    std::string Payload;

    RECORD_FIELDS(TransactionID, SkuId, Status, Time, Payload);
};

/// Every purchase, oldest first. A player with any record counts as a payer.
struct IAPRecordList {
    std::vector<IAPRecord> Records;

    RECORD_FIELDS(Records);
};

} // namespace velkit
