#include "game/shop/ShopTest.h"
#include "Velkit/Currency/ICurrencySystem.h"

namespace velkit {

ShopTest::ShopTest() {
    StartOnLevelSeven();
    Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
}

void ShopTest::StartOnLevelSeven() {
    Preset("CurrentLevel", 6);
    Preset("PreDefinedLevel", 6);
    Preset("HintUnlockPopupShown", true);
    Preset("HintTutorialShown", true);
}

void ShopTest::Arrive() {
    Game.Kill();
    Game.Launch();
    Game.Until(Views::GameMenu);
    Game.Wait(1);
}

void ShopTest::OpenShop() {
    Game.Tap("GameMenu/Market");
    Game.Wait(2);
}

void ShopTest::Buy(const std::string& card, const std::string& answer) {
    Game.Tap(card + "/Buy");
    Game.Tap("StoreSheet/" + answer);
    Game.UntilClosed(Views::ProcessingView);
    Game.Step(2);
}

void ShopTest::WatchAd() {
    Game.Until([this] { return Game.CanTap("HouseAd/Close"); }, "the end of the ad");
    Game.Tap("HouseAd/Close");
    Game.Wait(0.2f);
}

void ShopTest::Remote(std::string_view topic, std::string_view json) {
    Game.Remote(topic, json);
    Game.Wait(0.5f);
}

int ShopTest::Coins() {
    return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin);
}

} // namespace velkit
