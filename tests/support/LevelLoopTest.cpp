/*
 * Starts a game on a small catalogue and drives it through its systems instead of by touch. A
 * launch writes out the catalogue, starts or restarts the game, waits for the scene, and then puts
 * in the refusing ads and the blank end screens. Tests can later read the model that a blank
 * screen was shown with.
 */
#include "support/LevelLoopTest.h"

#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/StarSystem/StarLevelSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/Node.h"

namespace velkit {

namespace {

// Keeps its own copy of the model from the latest `Show`, so a test can read it after the caller's
// has gone.
struct BlankView : BaseUIViewController {
    void Show(const std::any& model) override {
        Model = model;
        BaseUIViewController::Show(model);
    }

    std::any Model;
};

} // namespace

bool RefusingAds::ShowInterstitialAd(const AdData& data) {
    Requests.push_back(data.InterstitialPlacement);
    return ShowRewardedAd(data);
}

// The refusal is told twice, to the callback and by the return value. Interstitials come through
// here too, once their placement is noted.
bool RefusingAds::ShowRewardedAd(const AdData& data) {
    Invoke(data.CallBack, false);
    return false;
}

LevelLoopTest::LevelLoopTest() {
    Lists.GameType = GameType::Quivarn;
    for (int number = 1; number <= 24; ++number) {
        Lists.PreDefinedLevels.push_back({"001", number, number});
    }
    for (int number = 1; number <= 4; ++number) {
        Lists.RotatingLevels.push_back({"001", number, 100 + number});
    }
    Lists.BackUpLevels.push_back({"001", 1, 9001});
    Game.Options.AssetOverrides.emplace_back("levels/main/001.json", R"({"LevelTime": 100, "LevelMoves": 2})");
}

void LevelLoopTest::Launch() {
    // Written here and not in the constructor, so that changes a test makes to `Lists` before
    // launching count.
    Game.Options.AssetOverrides.emplace_back("levels/main/catalogue.json", ToJson(Lists).Dump());
    Game.IsRunning() ? Game.Relaunch() : Game.Launch();
    Game.Until([] { return Systems().GameStateSystem().IsGameBound(); });
    Systems().Set<IAdSystem>(Ads);
    if (KeepsEndScreens) {
        return;
    }
    for (const Views view : {Views::LevelComplete, Views::LevelCompleteCelebrationView, Views::LevelFail, Views::Revive,
                             Views::LifeDeduction}) {
        // The builder captures `view` by value because it outlives this turn of the loop.
        Templates::Register(NameOf(view), [view](Node& parent) -> Node& {
            return Instantiate<BlankView, ui::Node>(
                       parent, NameOf(view), [view](ui::Node&, BlankView& blank) { blank.SetIdentity(view, false); })
                .GetNode();
        });
    }
}

// The jump goes through the running level system, so it has to follow the launch.
void LevelLoopTest::LaunchAt(int levelIndex, int stars) {
    Preset("CurrentLevel", 6);
    Preset("PreDefinedLevel", 6);
    Launch();
    Levels().JumptoLevel(levelIndex, stars);
}

void LevelLoopTest::Win(int stars) {
    Session().LoadGame();
    // Counts on three stars at the start and one lost for each wrong move: a win with 1 star makes
    // two of them, and a win with 3 makes none.
    for (int left = 3; left > stars; --left) {
        Levels().StarMode().StarSystem().WrongMoveDedected();
    }
    Session().LevelComplete();
}

void LevelLoopTest::Remote(std::string_view topic, std::string_view json) {
    Game.Remote(topic, json);
}

bool LevelLoopTest::IsOpen(Views view) {
    return Systems().UISystem().IsViewActive(view);
}

void LevelLoopTest::SetCoins(int coins) {
    // The balance is changed by the difference, which may be negative: going from 100 coins to 30
    // adds -70.
    Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, coins - Coins(), GameItemSource::Debugger);
}

const std::any& LevelLoopTest::AnyModelOf(Views view) {
    // The view has to be a `BlankView`, so this is only for the five end screens, and only while
    // `KeepsEndScreens` is false.
    return Systems().UISystem().GetView(view).As<BlankView>().Model;
}

} // namespace velkit
