#pragma once

#include "Velkit/IAP/IAPRecord.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Talks to the store and keeps the purchase records.
class IAPSystem : public Object {
public:
    void Initialize();
    void RestorePurchases();
    const velkit::IAPRecordList& IAPRecordList() const;

private:
    velkit::IAPRecordList _records;
};

} // namespace velkit
