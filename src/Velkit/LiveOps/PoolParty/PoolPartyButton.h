#pragma once

#include "Velkit/LiveOps/Buttons/BaseLiveOpsButton.h"

namespace velkit {

class PoolPartySystem;

/// The pool party's home button: it shows the streak, and opens the screen that suits the race's state.
class PoolPartyButton : public BaseLiveOpsButton {
public:
    static Template<BaseLiveOpsButton> TemplateFor(PoolPartySystem& event);

private:
    PoolPartySystem& PoolParty() const;
    int NotificationCount() const override { return _LiveOpsSystem->IsInRewardState() ? 1 : 0; }
    bool CanShowOpenState() const override { return _LiveOpsSystem->IsAvailable(); }
    bool CanShowButton() const override { return !_LiveOpsSystem->IsInRewardState() && !_LiveOpsSystem->IsFinished(); }
    std::string LiveOpsName() const override { return Localized(LocalizedTextKeys::PoolParty_Name); }
    float GetProgress(bool isCurrentProgress) const override;
    void SetOpenState(bool state) override;
    void OnUnlockedButtonClick() override;

    Ref<ui::Node> _textNotchArea;
    Ref<AdaptiveText> _streakText;
};

} // namespace velkit
