#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// Where the player stands in the meta, sent with analytics events as "meta_info".
struct BaseMetaAnalyticsData {
    virtual ~BaseMetaAnalyticsData() = default;

    virtual Json Describe() const { return Json::Parse("{}"); }
};

/// The next gate of a saga.
struct SagaGateAnalyticsData : BaseMetaAnalyticsData {
    int GateId = 0;
    int GateUnlockLevel = 0;
    int RequiredStars = 0;
    int TotalStars = 0;

    Json Describe() const override { return ToJson(*this); }

    RECORD_FIELDS(GateId, GateUnlockLevel, RequiredStars, TotalStars);
};

} // namespace velkit
