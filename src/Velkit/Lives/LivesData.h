#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// The settings of the lives, which are also the record of the topic "Lives_Configs".
struct LivesRemoteData : BaseRemoteData {
    int DefaultMaxLives = 5;
    int LivesResetIntervalMinutes = 30;
    int LivesOnRv = 1;
    /// In coins.
    int LivesRefillCost = 900;
    /// Lives are not counted at all.
    bool CanByPassLives = false;
    bool IsFirstRefillFree = true;

    void Validate() const;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, DefaultMaxLives, LivesResetIntervalMinutes, LivesOnRv, LivesRefillCost,
                            CanByPassLives, IsFirstRefillFree);
};

/// What is saved of the lives. Times are Unix seconds.
struct LivesData {
    DBInt MaxLivesCount{"MaxLivesCount"};
    DBInt LivesCount{"LivesCount"};
    /// When the next life comes.
    DBLong LiveResetTime{"LiveResetTime"};
    DBLong InfiniteLivesEndTime{"InfiniteLivesEndTime"};
    DBBool IsInfiniteLivesActive{"IsInfiniteLivesActive"};
    /// No refill has been taken yet.
    DBBool IsFirstRefill{"IsFirstRefill"};
};

} // namespace velkit
