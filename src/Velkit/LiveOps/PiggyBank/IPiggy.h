#pragma once

#include "Velkit/LiveOps/PiggyBank/PiggyBankConfigs.h"

namespace velkit {

/// What the piggy bank's states ask of it.
class IPiggy {
public:
    virtual ~IPiggy() = default;

    /// Drops one level's coins in.
    virtual void UpdateProgress() = 0;
    /// Forgets what the last level added; the coins stay.
    virtual void ResetProgress() = 0;
    virtual bool CanShowTutorial() const = 0;
    virtual void TutorialShown() = 0;
    virtual int CurrentCoinsInPiggy() const = 0;
    virtual const PiggyBankCustomData& CurrentPiggyData() const = 0;
    virtual const velkit::PiggyBankConfigs& PiggyBankConfigs() const = 0;
};

} // namespace velkit
