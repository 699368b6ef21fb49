/*
 * Keeps the purchase records in memory and mirrors them as JSON text in one saved string. Load
 * fills the list from that string, and the methods that change the list end in Save. One
 * transaction is looked up with FindSame and a product's first record with FindFirst, both in list
 * order, which is the order of adding.
 */
#include "Velkit/IAP/IAPRecordBook.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/StateSaving/StateSavingSystem.h"

namespace velkit {
namespace {

bool IsPending(const IAPRecord& record) {
    return record.IAPRecordStatus() == IAPRecordStatus::IAPCallbackReceived;
}

} // namespace

void IAPRecordBook::Load() {
    // Emptied first, so that a second Load with an empty saved string leaves no records of the
    // earlier state behind.
    _iAPRecordList = {};
    if (!_inAppRecords.GetValue().empty()) {
        TryPopulate(_iAPRecordList, _inAppRecords.GetValue(), "InAppRecords");
    }
}

void IAPRecordBook::Save() {
    const std::string text = ToJson(_iAPRecordList).Dump();
    // Comparing the texts lets callers save without checking for a change: giving a record the
    // status it already has writes nothing.
    if (!_iAPRecordList.Records.empty() && text != _inAppRecords.GetValue()) {
        _inAppRecords.SetValue(text);
        Systems().StateSavingSystem().SaveIAPState();
    }
}

IAPRecord IAPRecordBook::AddRecord(const IAPRecord& record) {
    const IAPRecord* known = FindSame(record);
    // For a known transaction this is the stored record with its stored status, not the one passed
    // in. It is a copy, so it stays valid when the list grows.
    IAPRecord listed = known ? *known : _iAPRecordList.Records.emplace_back(record);
    Save();
    return listed;
}

void IAPRecordBook::UpdateRecordsStatus(const std::vector<IAPRecord>& records, IAPRecordStatus status) {
    for (const IAPRecord& record : records) {
        if (IAPRecord* listed = FindSame(record)) {
            listed->UpdateStatus(status);
        }
    }
    Save();
}

std::optional<IAPRecord> IAPRecordBook::GetProductRecord(std::string_view productId) const {
    return FindFirst(productId, std::nullopt);
}

std::optional<IAPRecord> IAPRecordBook::GetPendingRewardIAPRecord(std::string_view productId) const {
    return FindFirst(productId, IAPRecordStatus::IAPCallbackReceived);
}

std::optional<IAPRecord> IAPRecordBook::GetPendingConfirmationIAPRecord(std::string_view productId) const {
    return FindFirst(productId, IAPRecordStatus::RewardClaimed);
}

std::vector<IAPRecord> IAPRecordBook::GetRecords(const std::vector<std::string>& productIds) const {
    std::vector<IAPRecord> records;
    std::ranges::copy_if(_iAPRecordList.Records, std::back_inserter(records), [&](const IAPRecord& record) {
        return std::ranges::find(productIds, record.SkuId) != productIds.end();
    });
    return records;
}

std::optional<IAPRecord> IAPRecordBook::GetLastIAPRecord() const {
    const auto& records = _iAPRecordList.Records;
    // Searched from the end: with claimed A, claimed B and pending C it answers B.
    const auto found = std::find_if_not(records.rbegin(), records.rend(), IsPending);
    return found == records.rend() ? std::nullopt : std::optional(*found);
}

std::vector<IAPRecord> IAPRecordBook::GetPendingRecords() {
    std::vector<IAPRecord> pending;
    for (const IAPRecord& record : _iAPRecordList.Records) {
        if (!IsPending(record)) {
            continue;
        }
        Log::Info("[INFO][IAP] {} Incomplete purchase record isvalid:{}.", record.SkuId,
                  record.IsValid() ? "True" : "False");
        if (record.IsValid()) {
            pending.push_back(record);
        }
    }
    // Erased after the loop, since erasing inside it would break the iteration. Valid pending
    // records stay listed until their status is updated.
    std::erase_if(_iAPRecordList.Records, [](const IAPRecord& each) { return IsPending(each) && !each.IsValid(); });
    Save();
    return pending;
}

// The pointer goes stale as soon as a record is added or erased, so it must not be kept.
IAPRecord* IAPRecordBook::FindSame(const IAPRecord& record) {
    const auto found = std::ranges::find_if(_iAPRecordList.Records, [&](const IAPRecord& each) {
        return each.TransactionID == record.TransactionID && each.SkuId == record.SkuId;
    });
    return found == _iAPRecordList.Records.end() ? nullptr : &*found;
}

std::optional<IAPRecord> IAPRecordBook::FindFirst(std::string_view productId,
                                                  std::optional<IAPRecordStatus> status) const {
    for (const IAPRecord& record : _iAPRecordList.Records) {
        // Without a status the product alone decides.
        if (record.SkuId == productId && (!status || record.IAPRecordStatus() == *status)) {
            return record;
        }
    }
    return std::nullopt;
}

} // namespace velkit
