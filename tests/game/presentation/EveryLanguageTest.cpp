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
    /// Once `restsWith`, a button of the screen, answers and stands still, and the views on screen say they have come
    /// in.
    void ExpectFits(std::string_view screen, std::string_view restsWith) {
        Game.Until([&] { return Game.CanTap(restsWith); }, restsWith);
        Game.SteadyPointOf(restsWith);
        Game.UntilEntered();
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
        ExpectFits(button, close);
        Game.Tap(close);
        Game.Until([&] { return !Game.IsShown(close); }, close);
    }

    /// From a won level's end to home, past the pass's invitation.
    void GoHome() {
        Game.Until(Views::LevelComplete);
        ExpectFits("the level's end", "LevelComplete/Home");
        Game.Tap("LevelComplete/Home");
        Game.Until(Views::BattlePassJoinView);
        ExpectFits("the pass's invitation", "BattlePassJoinView/Close");
        Game.Tap("BattlePassJoinView/Close");
    }

    /// Home and the screens it opens, then a level and its loss.
    void VisitAll() {
        ExpectFits("home", "SagaMainMenu/Play");

        Visit("SagaMainMenu/Settings", "GameSettings/Close");
        Visit("SagaMainMenu/Profile", "ProfileEditPopupView/Close");
        Visit("SagaMainMenu/PoolParty", "PoolPartyJoinView/Close");
        Visit("SagaMainMenu/LimitedOffer", "BasicFullScreenOffer/Close");
        Visit("SagaMainMenu/StreakInfo", "StreakInfoView/Ok");
        // The device speaks the language too, as the store's sheet does. A kill forgets it.
        Device::Get().EditFacts().LanguageCode = LanguageExtension::GetTwoLetterISORegionName(GetParam());
        Game.Tap("GameMenu/Market");
        ExpectFits("the market", "coins_500/Buy");
        Visit("coins_500/Buy", "StoreSheet/Cancel");
        Game.Tap("PurchaseFailedView/Ok");
        Game.Tap("GameMenu/Home");

        Game.Tap("SagaMainMenu/Play");
        Game.ReachBoard();
        ExpectFits("the board", "Pause");
        Game.Tap("Pause");
        ExpectFits("Pause", "GamePause/Resume");
        ExpectWaysOutOnOneLineAtOneSize();
        Game.Tap("GamePause/Resume");
        Game.UntilClosed(Views::GamePause);
        Game.UntilBoardReady();
        for (int blunder = 0; blunder < 3; ++blunder) {
            Game.Blunder();
        }
        Game.Until(Views::Revive);
        ExpectFits("the revive", "Revive/Close");
        Game.Tap("Revive/Close");
        Game.Tap("Revive/Close");
        Game.Until(Views::LevelFail);
        ExpectFits("the failed level", "LevelFail/Home");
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
    ExpectFits("the offer", "BasicFullScreenOffer/Close");
    Game.Tap("BasicFullScreenOffer/Close");
    Game.UntilClosed(Views::BasicFullScreenOffer);
    VisitAll();
}

INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

} // namespace
} // namespace velkit
