#pragma once

#include "Velkit/IAP/IAPRecord.h"
#include "Velkit/Variables/DBVariable.h"

#include <optional>

namespace velkit {

/// The saved list of purchases. It hands out copies, and knows a record again by its transaction and product.
class IAPRecordBook {
public:
    void Initialize() { Load(); }
    void Load();
    /// Writes a changed list, and asks the cloud save to copy it. An empty list is never written.
    void Save();

    const velkit::IAPRecordList& IAPRecordList() const { return _iAPRecordList; }

    /// Lists a transaction once only. Answers the record that the book holds of it.
    IAPRecord AddRecord(const IAPRecord& record);
    void UpdateRecordStatus(const IAPRecord& record, IAPRecordStatus status) { UpdateRecordsStatus({record}, status); }
    void UpdateRecordsStatus(const std::vector<IAPRecord>& records, IAPRecordStatus status);

    // Each answers the product's first such record.
    std::optional<IAPRecord> GetProductRecord(std::string_view productId) const;
    std::optional<IAPRecord> GetPendingRewardIAPRecord(std::string_view productId) const;
    std::optional<IAPRecord> GetPendingConfirmationIAPRecord(std::string_view productId) const;

    std::vector<IAPRecord> GetRecords(const std::vector<std::string>& productIds) const;
    /// The latest that was settled.
    std::optional<IAPRecord> GetLastIAPRecord() const;
    /// Those paid for and not granted. The invalid among them are dropped from the book.
    std::vector<IAPRecord> GetPendingRecords();

private:
    IAPRecord* FindSame(const IAPRecord& record);
    std::optional<IAPRecord> FindFirst(std::string_view productId, std::optional<IAPRecordStatus> status) const;

    DBString _inAppRecords{"InAppRecords"};
    velkit::IAPRecordList _iAPRecordList;
};

} // namespace velkit
