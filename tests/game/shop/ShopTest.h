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
    /// Launches, or launches again, and waits for the home page.
    void Arrive();
    void OpenShop();
    /// Taps a card's button and answers the store's sheet.
    void Buy(const std::string& card, const std::string& answer = "Pay");
    void WatchAd();
    void Remote(std::string_view topic, std::string_view json);

    static int Coins();
    static int RecordCount() { return static_cast<int>(Systems().IAPSystem().IAPRecordList().Records.size()); }
    static IAPOffersSystem& Offers() { return Systems().IAPOffersSystem(); }
};

} // namespace velkit
