#include "Velkit/Localization/Language.h"
#include "engine/device/Device.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

/// The screens a player meets most, after forty levels, with the season's events and offers running: in every
/// language no text is cut and every button takes a fingertip.
class EveryLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    void ExpectFits(std::string_view screen) {
        Game.Wait(2);
        for (const std::string& fault : Game.CutTexts()) {
            ADD_FAILURE() << screen << ": " << fault;
        }
        for (const std::string& fault : Game.SmallTouchAreas()) {
            // The version line is the developers' way in, and no player is meant to aim at it.
            if (!fault.ends_with("/Version: 600x56")) {
                ADD_FAILURE() << screen << ": " << fault;
            }
        }
    }

    void Visit(std::string_view button, std::string_view close) {
        Game.Tap(button);
        ExpectFits(button);
        Game.Tap(close);
        Game.Wait(1);
    }
};

TEST_P(EveryLanguage, NoTextIsCutAndEveryButtonTakesAFingertip) {
    Preset("CurrentLanguage", static_cast<int>(GetParam()));
    Game.Launch();
    Game.Play(40);
    Game.Wait(3);
    ExpectFits("the level's end");
    Game.Tap("LevelComplete/Home");
    Game.Until(Views::BattlePassJoinView);
    ExpectFits("the pass's invitation");
    Game.Tap("BattlePassJoinView/Close");
    ExpectFits("home");

    Visit("SagaMainMenu/Settings", "GameSettings/Close");
    Visit("SagaMainMenu/Profile", "ProfileEditPopupView/Close");
    Visit("SagaMainMenu/PoolParty", "PoolPartyJoinView/Close");
    Visit("SagaMainMenu/LimitedOffer", "BasicFullScreenOffer/Close");
    Visit("SagaMainMenu/StreakInfo", "StreakInfoView/Ok");
    // The device speaks the language too, as the store's sheet does.
    Device::Get().EditFacts().LanguageCode = LanguageExtension::GetTwoLetterISORegionName(GetParam());
    Game.Tap("GameMenu/Market");
    ExpectFits("the market");
    Visit("coins_500/Buy", "StoreSheet/Cancel");
    Game.Tap("PurchaseFailedView/Ok");
    Game.Tap("GameMenu/Home");

    Game.Tap("SagaMainMenu/Play");
    Game.ReachBoard();
    ExpectFits("the board");
    Visit("Pause", "GamePause/Resume");
    for (int blunder = 0; blunder < 3; ++blunder) {
        Game.Blunder();
    }
    Game.Until(Views::Revive);
    ExpectFits("the revive");
    Game.Tap("Revive/Close");
    Game.Wait(1);
    Game.Tap("Revive/Close");
    Game.Until(Views::LevelFail);
    ExpectFits("the failed level");
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
} // namespace velkit
