#pragma once

#include "Velkit/Booster/Popups/BuyItemPopup.h"
#include "Velkit/Powerups/BasePowerup.h"

namespace velkit {

/// Sells a power-up that has run out, over the pre-level popup.
class BuyPrelevelPowerupsPopupView : public BuyItemPopup {
public:
    void Show(const std::any& model) override;

private:
    void InitializeButtons() override;
    void OnViewRVButtonPressed();
    void OnPayButtonPressed();
    static void CloseView();

    BuyPrelevelPowerupsPopupData _viewContext;
};

} // namespace velkit
