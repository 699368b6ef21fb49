#pragma once

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "support/GameTest.h"

namespace velkit {

/// The whole game at home on level 7, where no other feature opens a popup.
class ShopTest : public GameTest {
protected:
    ShopTest();

    /// Prepares the saved state of the next launch.
    void StartOnLevelSeven();
    /// Launches, or launches again, and waits until home rests or a popup of the arrival is open over it.
    void Arrive();
    /// Whether the popups queue has run out and the home page answers.
    bool IsHomeAtRest() const;
    /// Whether the popups queue has a popup of its own open.
    static bool IsPopupOut();
    void OpenShop();
    /// Taps a card's button and answers the store's sheet.
    void Buy(const std::string& card, const std::string& answer = "Pay");
    void WatchAd();
    /// Waits until the ad's card has gone and both kinds of ad are loaded again.
    void UntilTheAdIsGone();

    static int Coins();
    static int RecordCount() { return static_cast<int>(Systems().IAPSystem().IAPRecordList().Records.size()); }
    static IAPOffersSystem& Offers() { return Systems().IAPOffersSystem(); }
};

} // namespace velkit
