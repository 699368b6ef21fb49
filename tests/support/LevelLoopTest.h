#pragma once

#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Ads/IBannerState.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Rewards/GameReward.h"
#include "Velkit/UI/UIViewDataModel.h"
#include "Velkit/UI/Views.h"
#include "support/GameTest.h"

#include <string_view>
#include <vector>

namespace velkit {

/// Shows no ad, and notes where interstitials were asked for.
class RefusingAds : public IAdSystem {
public:
    std::vector<InterstitialPlacement> Requests;

    bool ShowInterstitialAd(const AdData& data) override;
    bool ShowRewardedAd(const AdData& data) override;
    bool ShowBannerAd(const AdData&) override { return false; }
    void HideBannerAd(const AdData&) override {}
    void ResetAdsTimer() override {}
    void RemoveAdsPurchased() override {}
    bool IsRemoveAdsPurchased() const override { return false; }
    void Subscribe(IBannerState&) override {}
    void UnSubscribe(IBannerState&) override {}
    GameReward GetRvReward() const override { return {}; }
};

/// The whole game, for tests that call the level systems directly. Its catalogue has 24 predefined levels (uids 1 on),
/// four rotating ones (101 on) and a backup (9001), all with one board. The screens that end a level are blank.
class LevelLoopTest : public GameTest {
protected:
    LevelLoopTest();

    /// Starts the game, or starts it again, and waits until the game's scene is bound.
    void Launch();
    /// Launches at home, with the levels of the zone before this index won with that many stars each.
    void LaunchAt(int levelIndex, int stars = 3);
    /// Plays the active level, and wins it with that many stars.
    static void Win(int stars = 3);
    /// Publishes a payload and waits for it to arrive.
    void Remote(std::string_view topic, std::string_view json);

    /// The model with which a blank screen was last shown.
    template <class Model> static Model ModelOf(Views view) { return ModelAs<Model>(AnyModelOf(view)); }
    static bool IsOpen(Views view);
    static ILevelSystem& Levels() { return Systems().LevelSystem(); }
    static IGameSystem& Session() { return Systems().GameSystem(); }
    static BaseLivesSystem& Lives() { return Systems().LivesSystem(); }
    int Coins() const { return Systems().CurrencySystem().GetCurrency(CurrencyType::Coin); }
    void SetCoins(int coins);

    LevelLists Lists;
    RefusingAds Ads;
    /// Set it before launching to have the real screens.
    bool KeepsEndScreens = false;

private:
    static const std::any& AnyModelOf(Views view);
};

} // namespace velkit
