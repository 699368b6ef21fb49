#include "Velkit/Localization/Language.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/device/Device.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

/// A tall phone (9:21), and a tablet (3:4).
constexpr Vec2Int Phone{432, 1008};
constexpr Vec2Int Tablet{768, 1024};

/// The screens a player meets most, after forty levels, with the season's events and offers running: in every
/// language, on a tall phone and on a tablet, no text is cut and every button takes a fingertip.
class EveryLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    void ExpectFits(std::string_view screen) {
        Game.Wait(2);
        const Vec2Int size = Game.Options.ScreenSize;
        for (const std::string& fault : Game.CutTexts()) {
            ADD_FAILURE() << screen << " at " << size.x << "x" << size.y << ": " << fault;
        }
        for (const std::string& fault : Game.SmallTouchAreas()) {
            ADD_FAILURE() << screen << " at " << size.x << "x" << size.y << ": " << fault;
        }
    }

    /// The two ways out of a paused level stand side by side: each keeps its word on one line, and both read at one
    /// size.
    void ExpectWaysOutOnOneLineAtOneSize() {
        const Vec2Int size = Game.Options.ScreenSize;
        const Node* pause = Node::Root().FindDescendant("GamePause");
        std::vector<float> sizes;
        for (const char* way : {"Home", "Replay"}) {
            auto* button = dynamic_cast<BaseButton*>(pause ? pause->FindDescendant(way) : nullptr);
            ASSERT_TRUE(button && button->Label) << way;
            EXPECT_EQ(button->Label->LineCount(), 1)
                << way << " at " << size.x << "x" << size.y << ": \"" << button->Label->PlainText() << "\"";
            sizes.push_back(button->Label->FittedSize());
        }
        EXPECT_FLOAT_EQ(sizes[0], sizes[1]) << "at " << size.x << "x" << size.y;
    }

    void Visit(std::string_view button, std::string_view close) {
        Game.Tap(button);
        ExpectFits(button);
        Game.Tap(close);
        Game.Wait(1);
    }

    /// From a won level's end to home, past the pass's invitation.
    void GoHome() {
        Game.Wait(3);
        ExpectFits("the level's end");
        Game.Tap("LevelComplete/Home");
        Game.Until(Views::BattlePassJoinView);
        ExpectFits("the pass's invitation");
        Game.Tap("BattlePassJoinView/Close");
    }

    /// Home and the screens it opens, then a level and its loss.
    void VisitAll() {
        ExpectFits("home");

        Visit("SagaMainMenu/Settings", "GameSettings/Close");
        Visit("SagaMainMenu/Profile", "ProfileEditPopupView/Close");
        Visit("SagaMainMenu/PoolParty", "PoolPartyJoinView/Close");
        Visit("SagaMainMenu/LimitedOffer", "BasicFullScreenOffer/Close");
        Visit("SagaMainMenu/StreakInfo", "StreakInfoView/Ok");
        // The device speaks the language too, as the store's sheet does. A kill forgets it.
        Device::Get().EditFacts().LanguageCode = LanguageExtension::GetTwoLetterISORegionName(GetParam());
        Game.Tap("GameMenu/Market");
        ExpectFits("the market");
        Visit("coins_500/Buy", "StoreSheet/Cancel");
        Game.Tap("PurchaseFailedView/Ok");
        Game.Tap("GameMenu/Home");

        Game.Tap("SagaMainMenu/Play");
        Game.ReachBoard();
        ExpectFits("the board");
        Game.Tap("Pause");
        ExpectFits("Pause");
        ExpectWaysOutOnOneLineAtOneSize();
        Game.Tap("GamePause/Resume");
        Game.Wait(1);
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
};

TEST_P(EveryLanguage, NoTextIsCutAndEveryButtonTakesAFingertip) {
    Preset("CurrentLanguage", static_cast<int>(GetParam()));
    Game.Options.ScreenSize = Phone;
    Game.Launch();
    Game.Play(40);
    GoHome();
    VisitAll();

    // The same player on a tablet, one level on; a new session brings the limited offer up of itself.
    Game.Options.ScreenSize = Tablet;
    Game.Relaunch();
    Game.Play(1);
    GoHome();
    Game.Until(Views::BasicFullScreenOffer);
    ExpectFits("the offer");
    Game.Tap("BasicFullScreenOffer/Close");
    Game.Wait(1);
    VisitAll();
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
} // namespace velkit
