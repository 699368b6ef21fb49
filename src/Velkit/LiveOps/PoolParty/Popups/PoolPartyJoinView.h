#pragma once

#include "Velkit/LiveOps/Views/BaseLiveOpsJoinView.h"

namespace velkit {

struct PoolPartyJoinViewRefs : BaseLiveOpsJoinViewRefs {
    /// One of the two shows.
    Ref<AdaptiveText> AvailableText;
    Ref<AdaptiveText> CoolDownText;
};

/// Offers the race, or says when the next one opens.
class PoolPartyJoinView : public BaseLiveOpsJoinView<PoolPartyJoinViewRefs> {
public:
    void Tick() override;

private:
    void UpdateUI();
    std::int64_t RemainingTime() const override { return _viewRefs.LiveOpsSystem->RemainingTime(); }
    void OnJoinButtonClicked() override;
    void ShowLiveOpsView() override;
    void OnViewClose() override;
};

} // namespace velkit
