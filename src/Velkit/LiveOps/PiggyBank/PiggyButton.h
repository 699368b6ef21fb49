/*
 * Declares the button that feeds the piggy bank's coins to the shared live-ops button. Its
 * overrides read the system through Piggy(), and it keeps just the starting count and the animator
 * flag itself.
 */
#pragma once

#include "Velkit/LiveOps/Buttons/BaseLiveOpsAnimationButton.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"

namespace velkit {

/// The piggy bank's home button. Its pill counts coins instead of time.
class PiggyButton : public BaseLiveOpsAnimationButton {
public:
    static Template<BaseLiveOpsButton> TemplateFor(PiggyBankSystem& event);

    void Hide() override;
    void PlayButtonCollectionAnimation(LoadHomeContextType context) override;

private:
    // The cast is unchecked and relies on _LiveOpsSystem being the PiggyBankSystem that
    // TemplateFor was given.
    PiggyBankSystem& Piggy() const { return static_cast<PiggyBankSystem&>(*_LiveOpsSystem); }
    int NotificationCount() const override { return 0; }
    bool CanShowButton() const override { return true; }
    // An empty piggy stays closed, even when the system calls it breakable.
    bool CanShowOpenState() const override { return Piggy().IsBreakableOrFull() && Piggy().CurrentCoinsInPiggy() > 0; }
    std::string LiveOpsName() const override { return Localized(LocalizedTextKeys::PiggyBank_Name); }
    float GetProgress(bool isCurrentProgress) const override;
    void SetOpenState(bool state) override;
    void OnUnlockedButtonClick() override;
    void SetUpForAnimation() override;
    void SetupCollectionAnimation(int progress) override;
    void AnimateOpenState(float targetProgress) override;

    void ShowCoins(int coins);
    void ChangeExclamationState(bool state);

    /// Where the count-up begins.
    int _prevCoins = 0;
    /// False while the coins are dropping in.
    bool _canSetTrigger = true;
};

} // namespace velkit
