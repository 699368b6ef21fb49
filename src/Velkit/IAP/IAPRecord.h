#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// `IAPCallbackReceived` is paid for and not yet granted.
NAMED_ENUM(IAPRecordStatus, IAPCallbackReceived, RewardClaimed);

/// One purchase, as it is saved.
struct IAPRecord {
    std::string TransactionID;
    std::string SkuId;
    /// The name of an IAPRecordStatus.
    std::string Status;
    /// UTC, in round-trip form.
    std::string Time;
    std::string Payload;

    /// Any text but the exact name of the pending status reads as settled, so that it is never granted again.
    static velkit::IAPRecordStatus StatusFromString(std::string_view text) {
        using enum velkit::IAPRecordStatus;
        return text == NameOf(IAPCallbackReceived) ? IAPCallbackReceived : RewardClaimed;
    }

    velkit::IAPRecordStatus IAPRecordStatus() const { return StatusFromString(Status); }
    void UpdateStatus(velkit::IAPRecordStatus status) { Status = NameOf(status); }
    bool IsValid() const { return !Payload.empty() && !SkuId.empty() && !TransactionID.empty(); }

    bool operator==(const IAPRecord&) const = default;
    RECORD_FIELDS(TransactionID, SkuId, Status, Time, Payload);
};

/// Every purchase, oldest first. A player with any record counts as a payer.
struct IAPRecordList {
    std::vector<IAPRecord> Records;

    RECORD_FIELDS(Records);
};

} // namespace velkit
