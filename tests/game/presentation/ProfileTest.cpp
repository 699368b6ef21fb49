/*
 * Plays through the player's profile on a running game: the first name, the edit screen with its
 * tabs, paid renames, theme colours, and new pictures flying to the profile button. The tests
 * arrive at a chosen level, since level 9 brings up the first name popup and level 6 leads to a
 * home without it, then act through taps and typing and read the result from the profile, the
 * views or the saved values. Many of them wait for animations to settle, because positions,
 * heights and colours mean little in mid-move. The last ones skip the screens and question the
 * name rules and the avatar list directly.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Localization/Language.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Profile/ProfileSystem.h"
#include "Velkit/Profile/ProfileThemeConfigs.h"
#include "Velkit/Profile/Views/ProfileEditView.h"
#include "Velkit/Profile/Views/ProfileMenuRewardAnimationController.h"
#include "Velkit/Profile/Views/ProfileUnlockPopupView.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/Typography/FontMaterialPresetLibrary.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"
#include "support/HeldHomeQueue.h"

namespace velkit {
namespace {

class ProfileTest : public GameTest {
protected:
    // The saved number is one below the level the player is on, so level 9 is stored as 8. It also
    // launches, so settings and other presets have to come before it.
    void ArriveAt(int levelNumber) {
        Preset("CurrentLevel", levelNumber - 1);
        Preset("PreDefinedLevel", levelNumber - 1);
        Game.Launch();
    }

    /// Where the first name popup's Okay is while the player types a name, and once the field is left.
    std::pair<Vec2, Vec2> OkayWhileTypingAndAtRest(bool hasScreenKeyboard) {
        // The earlier hook is copied into the new one and runs first. Without that, assigning the
        // hook would drop whatever had been set up for the launch before this call.
        Game.BeforeLaunch = [presets = Game.BeforeLaunch, hasScreenKeyboard] {
            presets();
            Device::Get().EditFacts().HasScreenKeyboard = hasScreenKeyboard;
        };
        ArriveAt(9);
        Game.Until(Views::ProfileUnlockPopupView);
        Game.Until(IsCardAtRest, "the card to come in");
        // The popup opens with its name field already taking input, so this first position is the
        // one while typing, even though no letter has been entered yet.
        const Vec2 whileTyping = Game.SteadyPointOf("ProfileUnlockPopupView/Save");
        Game.Type("Robin");
        // Enter leaves the field without saving the name, so the popup stays open and its button
        // can be measured again.
        Input::Get().PressKey(EditKey::Enter);
        Game.Step();
        Game.Until(IsCardAtRest, "the card to settle once the field is left");
        return {whileTyping, Game.SteadyPointOf("ProfileUnlockPopupView/Save")};
    }

    /// Whether the first name card is shown, and stands where it is going with no move still to come.
    static bool IsCardAtRest() {
        // Fetches the popup's view, so call it once that popup is open.
        const ui::Node& card = *Systems()
                                    .UISystem()
                                    .GetView(Views::ProfileUnlockPopupView)
                                    .As<ProfileUnlockPopupView>()
                                    .Refs()
                                    .ContainerRect;
        // Both halves are needed: before it pops up the card is hidden and has no tween running,
        // which would otherwise pass for being at rest.
        return card.IsActive() && !tween::IsTweening(card);
    }

    /// Until home answers again, its popups queue run out.
    void UntilHomeIsBack() {
        Game.Until(
            [this] {
                // Play alone can answer while a popup is still waiting for its turn. An empty
                // queue with nothing out means no screen is about to cover home.
                const PopupsQueueSystem& queue = Systems().PopupSystem();
                return Game.CanTap("Play") && queue.WaitingCount() == 0 && !queue.IsOut();
            },
            "a usable home");
    }

    static ProfileSystem& Profile() { return ProfileSystem::Get(); }
    static ProfileAssetSubSystem& Avatars() { return Profile().Assets(ProfileAssetCategory::Avatar); }
};

TEST_F(ProfileTest, IsNamedEditedAndRenamedAndSurvivesARelaunch) {
    // One rename costs 100 and the first name nothing, so the 50 coins left at the end also show
    // that the rename was charged once.
    Preset("Coins", 150);
    ArriveAt(9);
    Game.Tap("Save");
    EXPECT_TRUE(Game.Shows("Use at least 3 characters"));
    Game.Tap("Name");
    Game.Type("Zoë星");
    // The field took the three Latin letters and refused the last character, which leaves a name
    // just long enough to save.
    Game.Tap("Save");
    EXPECT_EQ(Profile().Username(), "Zoë");

    Game.Tap("Avatar2");
    Game.Tap("Avatar5");
    EXPECT_TRUE(Game.Shows("Unlocks at level 30!"));
    Game.Tap("Rename");
    Game.Type("Robin");
    Game.Tap("ProfileNameChangePopupView/Save");
    Game.Tap("Save");

    Game.Tap("Profile");
    // This pick is dropped, because the screen is closed without saving. Avatar 2, saved earlier,
    // is therefore the one expected after the relaunch.
    Game.Tap("Avatar3");
    Game.Tap("Close");
    Game.Relaunch();
    UntilHomeIsBack();
    EXPECT_TRUE(Game.CanTap("Play")) << "the name is asked for only once";
    EXPECT_EQ(Profile().Username(), "Robin");
    EXPECT_EQ(Profile().GetUserProfile().Avatar.Id, 2);
    EXPECT_EQ(Game.Get("Coins").AsInt(), 50);
}

TEST_F(ProfileTest, TheChosenTabRisesAndTurnsAtTheConfiguredPaceAndPicksSwellByTheConfiguredScale) {
    // A full second for each animation leaves room to look at it halfway, which the short times of
    // normal play would make fragile.
    constexpr float PressInSeconds = 1;
    constexpr float SwellSeconds = 1;
    Game.Configure("ProfilePanelButtonViewConfig",
                   fmt::format(R"({{"TopButtonPressedHeight": 170, "TopButtonUnpressedHeight": 130,
                                    "ButtonPressEase": "Linear", "TopButtonPressInTime": {},
                                    "SelectedBaseColor": "Orange", "SelectedTopSprite": "common/ring",
                                    "SelectedFontStroke": "BlackStroke"}})",
                               PressInSeconds));
    Game.Configure("ProfilePanelViewConfig",
                   fmt::format(R"({{"Scale": 0.5, "ScaleOutTime": {}, "ScaleBackTime": 1}})", SwellSeconds));
    ArriveAt(9);
    Game.Tap("Name");
    Game.Type("Robin");
    Game.Tap("Save");
    Game.Until(Views::ProfileEditPopupView);

    // Looks the tab up by name at every call and casts to a reference, so a node of the wrong type
    // throws instead of going on with a null pointer.
    const auto top = [](std::string_view tab) -> BaseButton& {
        return dynamic_cast<BaseButton&>(*Node::Root().FindDescendant(fmt::format("{}Tab", tab)));
    };
    // A half turn makes the node's own right side point left, so its x comes out near -1;
    // unturned, it is near 1.
    const auto isTurned = [](const Node& node) { return (node.Rotation() * axis::Right).x < -0.99f; };
    // Checks everything that tells a chosen tab from an unchosen one: height, turn, colour,
    // outline and picture. The trace adds the tab's name to a failure, since both tabs go through
    // the same lines.
    const auto expectPressed = [&](std::string_view tab, bool pressed) {
        SCOPED_TRACE(tab);
        BaseButton& button = top(tab);
        EXPECT_NEAR(button.Height(), pressed ? 170 : 130, 0.5f);
        EXPECT_EQ(isTurned(button), pressed);
        // The words are turned back with it, and read as before.
        EXPECT_FALSE(isTurned(*button.Label));
        // The chosen one wears the configured colour, picture and outline; the others the theme's inset.
        EXPECT_EQ(button.Body().Look(), pressed ? SlabLook(UIColor::Orange) : SlabLook(Surface::Inset));
        EXPECT_EQ(FontMaterialPresetLibrary::Instance().GetFontStroke(button.Label->Style().Effect),
                  pressed ? FontStroke::BlackStroke : FontStroke::None);
        const auto& picture = dynamic_cast<const ui::Image&>(*button.FindDescendant("TopImage"));
        EXPECT_EQ(picture.IsActive(), pressed);
        // An unchosen tab wears the theme's top, and the theme names none.
        EXPECT_EQ(picture.GetSprite().Name(), pressed ? "common/ring" : "");
    };
    // The first tab is animated into place as the screen opens, and measuring earlier would catch
    // heights between 130 and 170.
    Game.Until([&] { return !tween::IsTweening(top("Avatar")) && !tween::IsTweening(top("Frame")); },
               "the tabs to come to rest");
    expectPressed("Avatar", true);
    expectPressed("Frame", false);

    Game.Tap("FrameTab");
    // Halfway through the turn, both tabs stand at half height.
    Game.Wait(PressInSeconds / 2);
    // With linear easing, half of the second brings the rising tab from 130 to 150 and the falling
    // one from 170 to 150. Another curve or another duration would put them apart.
    EXPECT_NEAR(top("Frame").Height(), 150, 3);
    EXPECT_NEAR(top("Avatar").Height(), 150, 3);
    // The extra tenth of a second carries the wait past the end of the move, so that the resting
    // values are compared.
    Game.Wait(PressInSeconds / 2 + 0.1f);
    expectPressed("Frame", true);
    expectPressed("Avatar", false);
    // The chosen tab cannot be pressed again, while the other stays open to a tap.
    EXPECT_FALSE(top("Frame").IsInteractable());
    EXPECT_TRUE(top("Avatar").IsInteractable());

    Game.Tap("AvatarTab");
    Game.Tap("Avatar2");
    const auto& preview =
        Systems().UISystem().GetView(Views::ProfileEditPopupView).As<ProfileEditView>().Refs().Preview;
    // At the height of its swell.
    Game.Wait(SwellSeconds - 0.05f);
    // A scale of 0.5 is added to the normal size of 1, so the picture peaks at 1.5. The look comes
    // 0.05 seconds before the peak, ahead of the way back, and the tolerance covers that gap.
    EXPECT_NEAR(preview->ImageOf(ProfileAssetCategory::Avatar).LocalScale().x, 1.5f, 0.05f);
}

TEST_F(ProfileTest, TheEditScreenAndTheNameFieldWearTheProfilesOwnColoursOfEachTheme) {
    ArriveAt(9);
    Game.Tap("Name");
    Game.Type("Robin");
    Game.Tap("Save");
    Game.Until(Views::ProfileEditPopupView);
    // A panel makes its cells when it is first shown.
    Game.Tap("FrameTab");
    Game.Tap("AvatarTab");
    // Opens the rename popup over the edit screen, so the name areas of both and the caret exist
    // when the colours are read.
    Game.Tap("Rename");
    // A node by its name, after its ancestor's: "View/Name".
    const auto tintOf = [](std::string_view path) {
        const auto slash = path.find('/');
        const Node* within = Node::Root().FindDescendant(path.substr(0, slash));
        const Node* node = within ? within->FindDescendant(path.substr(slash + 1)) : nullptr;
        if (!node) {
            throw std::runtime_error(fmt::format("no {}", path));
        }
        return dynamic_cast<const ui::Graphic&>(*node).Tint();
    };
    // These references are taken once and read under both themes, so the same nodes must be
    // recoloured in place, not just built right in the first theme.
    const auto& unchosenTab = dynamic_cast<BaseButton&>(*Node::Root().FindDescendant("FrameTab")).Body();
    const ProfilePanelViewRefs& avatars =
        Systems().UISystem().GetView(Views::ProfileEditPopupView).As<ProfileEditView>().Refs().Tabs.at(0).Panel->Refs();
    std::vector<Color> carets;
    for (const ThemeType theme : {ThemeType::Light, ThemeType::Dark}) {
        SCOPED_TRACE(NameOf(theme));
        // The theme is switched while the screens are open, and one step is run before any colour
        // is read.
        Systems().ThemeSystem().ApplyTheme(theme);
        Game.Step();
        const auto& looks = CurrentThemeData().Get<ProfileThemeConfigs>();
        EXPECT_EQ(tintOf("ProfileEditPopupView/NameArea"), looks.ProfileNameAreaBaseColor);
        EXPECT_EQ(tintOf("ProfileEditPopupView/PanelAreaBase"), looks.ProfilePanelBaseColor);
        EXPECT_EQ(dynamic_cast<const ui::Panel&>(*avatars.BlurEffect).GetGradient().To, looks.ProfilePanelBaseColor)
            << "the grid fades into its well";
        EXPECT_EQ(tintOf("Avatar1/IconBase"), looks.ProfileBase1);
        EXPECT_EQ(unchosenTab.Face().GetGradient().From, looks.ProfilePanelTabButtonBaseColor);
        EXPECT_EQ(unchosenTab.Lip().GetGradient().From, looks.ProfilePanelButtonsBaseColor);
        EXPECT_EQ(unchosenTab.Shadow().Tint(), looks.ProfilePanelButtonsShadowColor);
        EXPECT_EQ(tintOf("ProfileNameChangePopupView/NameArea"), looks.ProfileNameAreaBaseColor);
        EXPECT_EQ(tintOf("ProfileNameChangePopupView/Caret"), looks.NameFieldCaretColor);
        carets.push_back(tintOf("ProfileNameChangePopupView/Caret"));
    }
    // Each caret matches its own theme's setting above, but that would also hold if both themes
    // named the same colour. This rules it out.
    EXPECT_NE(carets[0], carets[1]) << "the caret stands out from the field in either theme";

    // A hidden panel takes the theme as it is shown.
    Game.Tap("ProfileNameChangePopupView/Close");
    Game.Tap("FrameTab");
    // The dark theme was applied while this panel was hidden, so the cell must pick up that
    // theme's colour on being shown, not keep the one it was made with.
    EXPECT_EQ(tintOf("Frame1/IconBase"), CurrentThemeData().Get<ProfileThemeConfigs>().ProfileBase2);
}

TEST_F(ProfileTest, TheFirstNamePopupIsComingInUntilItsCardHasPoppedUpAfterTheOverlay) {
    ArriveAt(9);
    Game.Until(Views::ProfileUnlockPopupView);
    Game.UntilEntered();
    EXPECT_TRUE(IsCardAtRest());
}

TEST_F(ProfileTest, AClosedCategoryTellsItsLevelOverAFadedPlate) {
    // The frames open at level 20 and the player arrives at 9, so that category is closed while
    // the avatars and badges stay available.
    Game.Configure("ProfileConfigs", R"({"ProfileAssetSystemConfigs": [
        {"Category": "Avatar", "Assets": [{"Visual": {"Id": 0, "Sprite": "profile/avatar_fox"}}]},
        {"Category": "Frame", "UnlockLevel": 20, "Assets": [{"Visual": {"Id": 0, "Sprite": "profile/frame_sky"}}]},
        {"Category": "Badge", "Assets": [{"Visual": {"Id": 0, "Sprite": "profile/badge_arrow"}}]}]})");
    ArriveAt(9);
    Game.Tap("ProfileUnlockPopupView/Close");
    Game.Tap("FrameTab");
    const ProfilePanelViewRefs& panel =
        Systems().UISystem().GetView(Views::ProfileEditPopupView).As<ProfileEditView>().Refs().Tabs.at(1).Panel->Refs();
    EXPECT_TRUE(panel.Blocker->IsActive());
    EXPECT_TRUE(Game.Shows("Reach level 20 for new looks!"));
    // The text gets the level as a float and the category's name as arguments, yet must read as a
    // plain 20.
    EXPECT_EQ(panel.NoItemsText->Args(), (FormatArgs{20.0f, "Frame"}));
    EXPECT_TRUE(panel.NoItemsBackground->IsActive());
    // The theme gives the opacity on a scale of 0 to 255 and the node takes 0 to 1, hence the
    // division.
    EXPECT_FLOAT_EQ(panel.NoItemsBackground->Alpha(),
                    CurrentThemeData().Get<ProfileThemeConfigs>().ProfileComingSoonBaseOpacity / 255);
    // The category has a frame in the settings, but while it is closed its cell must not answer a
    // tap.
    EXPECT_FALSE(Game.CanTap("Frame0"));
}

TEST_F(ProfileTest, ARefusedLetterIsExplainedAsItIsRefused) {
    ArriveAt(9);
    Game.Tap("Name");
    Game.Type("Bob");
    EXPECT_FALSE(Game.Shows("can't be used"));
    Game.Type("星");
    // The refused letter brings up the explanation and leaves the text typed so far untouched.
    EXPECT_TRUE(Game.Shows("can't be used"));
    EXPECT_TRUE(Game.Shows("Bob"));
    Game.Type("o");
    EXPECT_FALSE(Game.Shows("can't be used")) << "an accepted letter clears it";
}

TEST_F(ProfileTest, SpacesAloneAreWarnedAboutAsTypedForTheFirstNameButOnlyOnSavingARename) {
    constexpr std::string_view TooShort = "Use at least 3 characters";
    Preset("Coins", 150);
    ArriveAt(9);
    Game.Tap("Name");
    // Three spaces would meet the minimum of three letters if they counted, so the warning shows
    // that the length is judged without them.
    Game.Type("   ");
    EXPECT_TRUE(Game.Shows(TooShort)) << "the first name counts every letter typed";
    Game.Type("Robin");
    EXPECT_FALSE(Game.Shows(TooShort));
    Game.Tap("Save");
    EXPECT_EQ(Profile().Username(), "Robin");

    Game.Tap("Rename");
    // The same three spaces bring no warning here while typing. It appears on saving, and the name
    // saved before stays in place.
    Game.Type("   ");
    EXPECT_FALSE(Game.Shows(TooShort)) << "a rename of spaces alone is as quiet as an empty one";
    Game.Tap("ProfileNameChangePopupView/Save");
    EXPECT_TRUE(Game.Shows(TooShort));
    EXPECT_EQ(Profile().Username(), "Robin");
}

TEST_F(ProfileTest, OnADesktopTheFirstNameCardStaysPutAndOneTapOnOkayActs) {
    const auto [whileTyping, atRest] = OkayWhileTypingAndAtRest(false);
    EXPECT_EQ(whileTyping, atRest);
    // Goes back into the field, so that the next tap finds the popup in its typing state.
    Game.Tap("Name");
    // Taps the point measured while typing, without waiting for the button to settle. That single
    // tap has to leave the field and save the name together; if the first part swallowed it, the
    // name would not be Robin.
    Game.TapAt(whileTyping);
    EXPECT_EQ(Profile().Username(), "Robin");
    EXPECT_TRUE(Game.IsOpen(Views::ProfileEditPopupView));
}

TEST_F(ProfileTest, WithAKeyboardOnTheScreenTheFirstNameCardRisesWhileTyping) {
    const auto [whileTyping, atRest] = OkayWhileTypingAndAtRest(true);
    // The distance asks for a clear move of the card, so small shifts in the layout do not pass
    // for making room for the keyboard.
    EXPECT_GT(glm::distance(whileTyping, atRest), 50);
}

TEST_F(ProfileTest, DecliningTheFirstNameStillLeadsBackToAPlayableHome) {
    ArriveAt(9);
    Game.Tap("ProfileUnlockPopupView/Close");
    // Declining the name leads on to the edit screen, which has to be closed as well before home
    // can be played.
    Game.Tap("ProfileEditPopupView/Close");
    EXPECT_EQ(Profile().Username(), "You");
    Game.Tap("Play");
}

TEST_F(ProfileTest, OpenedFromItsButtonTheProfileLeavesHomesQueueToWhatIsOut) {
    ArriveAt(9);
    Game.Tap("ProfileUnlockPopupView/Close");
    Game.Tap("ProfileEditPopupView/Close");
    // Declining runs through home's queue too, so it must be empty before a turn is held;
    // otherwise the held turn would not be the one under test.
    UntilHomeIsBack();
    const HeldHomeQueue held;

    Game.Tap("Profile");
    Game.Tap("ProfileEditPopupView/Close");
    Game.UntilClosed(Views::ProfileEditPopupView);
    held.ExpectItKeepsItsTurn();
    UntilHomeIsBack();
}

TEST_F(ProfileTest, TheDefaultNameSpeaksTheGamesLanguageAndATypedOneStaysAsTyped) {
    // Compares whole texts, since looking for a part would also find the short default name inside
    // a longer sentence.
    const auto showsExactly = [this](std::string_view text) {
        const std::vector<std::string> texts = Game.Texts();
        return std::ranges::find(texts, text) != texts.end();
    };
    Preset("Coins", 150);
    Preset("CurrentLanguage", static_cast<int>(Language::German));
    ArriveAt(9);
    Game.Tap("ProfileUnlockPopupView/Close");
    EXPECT_TRUE(showsExactly("Du"));
    EXPECT_FALSE(showsExactly("You"));
    // The saved name stays the same in every language and is translated when shown. The relaunch
    // in Japanese below starts from this same saved value.
    EXPECT_EQ(Profile().Username(), "You") << "saved as before";

    Game.Set("CurrentLanguage", static_cast<int>(Language::Japanese));
    Game.Relaunch();
    Game.Tap("Profile");
    EXPECT_TRUE(showsExactly("あなた"));

    Game.Tap("Rename");
    Game.Type("You");
    // The typed name equals the saved default letter for letter, so the text alone cannot decide
    // whether to translate it. Showing it unchanged under Japanese proves that the game keeps the
    // two apart.
    Game.Tap("ProfileNameChangePopupView/Save");
    EXPECT_TRUE(showsExactly("You")) << "a name the player typed is theirs, whatever it says";
}

TEST_F(ProfileTest, ANewAssetHoldsHomeUntilItHasFlownIn) {
    // The test moves the queue on as a view closing over home would, with nothing out.
    Game.ExpectError("moved on with nothing out");
    ArriveAt(6);
    UntilHomeIsBack();
    // The claim leaves a new avatar waiting to be shown at home, and the step added after it
    // stands for whatever home would do next.
    Profile().ClaimProfileAsset(ProfileAssetCategory::Avatar, 11);
    bool hasMovedOn = false;
    Systems().PopupSystem().AddToRewardsQueue([&hasMovedOn] { hasMovedOn = true; });

    Systems().PopupSystem().ExecutePopupsQueue();
    // Halfway through the flight.
    Game.Wait(ProfileMenuRewardAnimationController::BoopSeconds +
              ProfileMenuRewardAnimationController::FlightSeconds / 2);
    EXPECT_FALSE(Game.CanTap("Play"));
    EXPECT_FALSE(hasMovedOn);

    Game.Until([&] { return hasMovedOn; }, "the flight to land and home to move on");
    EXPECT_TRUE(Game.CanTap("Play"));
}

TEST_F(ProfileTest, AFlightLeftBehindRunsNoHomeStepOverTheLevel) {
    // The test moves the queue on as a view closing over home would, with nothing out.
    Game.ExpectError("moved on with nothing out");
    // Lets taps through during the flight. With the block left on, Play could not be tapped until
    // the picture had landed, and the flight could not be left behind.
    Game.Configure("ProfileConfigs", R"({"CanBlockInteractionOnProfileButtonAnimation": false})");
    ArriveAt(6);
    UntilHomeIsBack();
    Profile().ClaimProfileAsset(ProfileAssetCategory::Avatar, 11);
    bool hasMovedOn = false;
    Systems().PopupSystem().AddToRewardsQueue([&hasMovedOn] { hasMovedOn = true; });

    Systems().PopupSystem().ExecutePopupsQueue();
    Game.Tap("Play");
    Game.Until(Views::GameplayView);
    // Long past the flight's end, had it run on over the level.
    Game.Wait(
        2 * (ProfileMenuRewardAnimationController::BoopSeconds + ProfileMenuRewardAnimationController::FlightSeconds));
    EXPECT_FALSE(hasMovedOn);
}

TEST_F(ProfileTest, NamesFollowTheRules) {
    ArriveAt(6);
    ProfileNameSystem& names = Profile().Names();
    // Puts the name in use, so that the last entry in the list below is refused for being taken
    // and not for its spelling.
    names.SetName("Taken");
    TextData warning;
    // Each name breaks a different rule: empty, spaces alone, two letters, a symbol, an emoji, 13
    // characters and one in use.
    for (const char* name : {"", "   ", "ab", "no!", "smile😀", "thirteen long", "Taken"}) {
        EXPECT_FALSE(names.ValidateName(name, warning)) << name;
    }
    // These sit at the edges of what is allowed: 3 letters, exactly 12 characters with a space and
    // a digit, and a name in Cyrillic.
    for (const char* name : {"abc", "twelve long1", "Жанна"}) {
        EXPECT_TRUE(names.ValidateName(name, warning)) << name;
    }
    // The configured default names must pass the same rules as a typed one, so a change to either
    // the list or the rules shows up here.
    for (const std::string& name : names.ProfileNameSystemConfig().DefaultNames) {
        EXPECT_TRUE(names.ValidateName(name, warning)) << name;
    }
}

TEST_F(ProfileTest, UnknownIdsAreIgnoredAndEventAssetsShowOnlyWhileOffered) {
    // Neither 99, saved as selected and unlocked, nor 77, claimed below, is a known avatar. The
    // selection must fall back to 0, and the claim must not mark anything as new.
    Preset("AvatarSelectionData", R"({"SelectedItemId": 99, "Items": [{"Id": 99, "IsUnlocked": true}]})");
    ArriveAt(6);
    Profile().ClaimProfileAsset(ProfileAssetCategory::Avatar, 77);
    EXPECT_EQ(Avatars().CurrentSelectedId(), 0);
    EXPECT_FALSE(Avatars().HasNewItems());

    // Collects the visible entries in the order of the panel, so the lists below check the order
    // as well as which ones appear.
    const auto shownIds = [] {
        std::vector<int> ids;
        for (const auto& entry : Avatars().GetPanelData().Entries) {
            if (entry.IsVisible) {
                ids.push_back(entry.Id);
            }
        }
        return ids;
    };
    GameReward offered(RewardType::Avatar, 1);
    offered.ItemId = 9;
    Profile().ReInitializeLiveOpsDependencies({{offered, false}});
    // Avatar 9 appears while it is on offer, after the regular ones, although the player does not
    // own it.
    EXPECT_THAT(shownIds(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 9));
    Profile().ClaimProfileAsset(ProfileAssetCategory::Avatar, 11);
    Profile().ReInitializeLiveOpsDependencies({});
    // With no offers, 9 disappears again, but 11 stays because it was claimed. It moves up among
    // the first ones, ahead of 5, which is still locked at this level.
    EXPECT_THAT(shownIds(), testing::ElementsAre(0, 1, 2, 3, 4, 11, 5, 6, 7));
}

} // namespace
} // namespace velkit
