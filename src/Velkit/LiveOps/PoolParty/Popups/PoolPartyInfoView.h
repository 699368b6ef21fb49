#pragma once

#include "Velkit/LiveOps/Views/BaseLiveOpsInfoView.h"

namespace velkit {

/// The rules of the race.
class PoolPartyInfoView : public BaseLiveOpsInfoView<BaseLiveOpsInfoViewRefs> {
private:
    void OnClose() override {}
};

} // namespace velkit
