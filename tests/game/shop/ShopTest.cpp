/*
 * Brings the game to a known home page and gives the shop's tests their common steps. The
 * constructor only prepares saved state and settings, so a test can add its own before Arrive
 * launches the game. Each step waits for the screen to settle before it returns, so that the next
 * tap finds its target.
 */
#include "game/shop/ShopTest.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/GameMenu/GameMenuView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "platform/IAdMediation.h"

namespace velkit {

ShopTest::ShopTest() {
    StartOnLevelSeven();
    Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
}

void ShopTest::StartOnLevelSeven() {
    // Levels are saved counted from zero, so 6 is level 7.
    Preset("CurrentLevel", 6);
    Preset("PreDefinedLevel", 6);
    Preset("HintUnlockPopupShown", true);
    Preset("HintTutorialShown", true);
}

void ShopTest::Arrive() {
    // Killing first makes each arrival a fresh launch from the saved state.
    Game.Kill();
    Game.Launch();
    Game.Until([this] { return IsHomeAtRest() || IsPopupOut(); }, "home, or a popup over it");
}

bool ShopTest::IsHomeAtRest() const {
    const PopupsQueueSystem& queue = Systems().PopupSystem();
    return queue.WaitingCount() == 0 && !queue.IsOut() && Game.CanTap("GameMenu/Market");
}

bool ShopTest::IsPopupOut() {
    // The queue can be out before its view has opened, so the views are counted too.
    return Systems().PopupSystem().IsOut() && Systems().UISystem().GetOpenViewsCount() > 1;
}

void ShopTest::OpenShop() {
    Game.Tap("GameMenu/Market");
    const auto& menu = Systems().UISystem().GetView(Views::GameMenu).As<GameMenuView>();
    // The index alone is not enough: the pager may still be sliding, and a tap could miss the
    // card.
    Game.Until([&] { return menu.CurrentIndex() == GameMenuView::MarketPage && menu.Refs().Pager->Offset() == 0; },
               "the shop's page to rest");
}

void ShopTest::Buy(const std::string& card, const std::string& answer) {
    // A purchase that does not succeed leaves its failure popup open for the caller to close.
    Game.Tap(card + "/Buy");
    Game.Tap("StoreSheet/" + answer);
    Game.UntilClosed(Views::ProcessingView);
    // The store takes the confirmation at its next turn, a frame on, and saves it at that frame's end.
    Game.Step(2);
}

void ShopTest::WatchAd() {
    Game.Until([this] { return Game.CanTap("HouseAd/Close"); }, "the end of the ad");
    Game.Tap("HouseAd/Close");
    UntilTheAdIsGone();
}

void ShopTest::UntilTheAdIsGone() {
    const auto& ads = platform::Service<platform::IAdMediation>();
    Game.Until(
        [&] {
            return !Game.IsShown("HouseAd") && ads.IsReady(platform::AdFormat::Interstitial) &&
                   ads.IsReady(platform::AdFormat::Rewarded);
        },
        "the ad to close and the next to load");
}

int ShopTest::Coins() {
    return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin);
}

} // namespace velkit
