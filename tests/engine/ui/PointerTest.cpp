/*
 * Checks which node a touch reaches and what is heard from it. Tests press, lift, tap or drag at
 * canvas points, while buttons and overheard nodes add words to the Heard log. That log shows the
 * order of events as well as events that should be missing. NameAt asks the hit test directly,
 * without any press.
 */
#include "UiTest.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace engine::ui {
namespace {

class PointerTest : public UiTest {
protected:
    void Overhear(Node& node) {
        auto& events = node.Add<PointerEvents>();
        events.OnDown.Subscribe(Owner, [this] { Heard += "down "; });
        events.OnUp.Subscribe(Owner, [this] { Heard += "up "; });
        events.OnClick.Subscribe(Owner, [this] { Heard += "click "; });
    }

    std::string NameAt(Vec2 point) {
        const Node* hit = HitTest(ToScreen(point));
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(PointerTest, AClickNeedsAReleaseOverTheSameUncoveredButton) {
    Overhear(AddHeardButton(Screen, "Play").Size(400));
    Node& blocker = Box(Screen).Stretch().Blocking().Hidden();

    Tap({150, 150});
    EXPECT_EQ(TakeHeard(), "down up click Play ");

    // Released 600 from the centre of a button that reaches only 200, so the press ends without a
    // click.
    Drag({0, 0}, {600, 0});
    EXPECT_EQ(TakeHeard(), "down up ");

    Press({0, 0});
    // A cancelled touch still sends "up", so a node can undo its pressed look, but no click.
    Input::Get().CancelTouches();
    Step();
    EXPECT_EQ(TakeHeard(), "down up ");

    Press({0, 0});
    // The button is covered only after the press began, which is enough to deny the click.
    blocker.SetActive(true);
    Lift({0, 0});
    EXPECT_EQ(TakeHeard(), "down up ");
}

TEST_F(PointerTest, PressesRiseAsFarAsTheFirstButton) {
    Node& page = Box(Screen).Stretch();
    Overhear(page);
    Box(page).Size(1000).Blocking();
    AddHeardButton(page, "Inner").Size(200);

    Tap({0, 0});
    Tap({400, 0});
    // The first tap stops at the inner button and the page hears nothing of it. The second lands
    // on the blocking box, which is no button, and rises to the page.
    EXPECT_EQ(Heard, "Inner down up click ");
}

TEST_F(PointerTest, ASwitchedOffButtonCoversAndAnUntouchableGroupDoesNot) {
    AddHeardButton(Screen, "Under").Size(400);
    Node& holder = Box(Screen);
    Button& over = AddHeardButton(holder, "Over").Size(400);

    over.SetInteractable(false);
    Tap({0, 0});
    over.SetInteractable(true);
    holder.Group().SetInteractable(false);
    Tap({0, 0});
    // The upper button is off and the lower one is covered, so neither counts as tappable.
    EXPECT_TRUE(TappableButtons().empty());
    // Only now do touches pass through the group, which makes this the one tap that reaches the
    // button below.
    holder.Group().SetTakesTouches(false);
    Tap({0, 0});
    EXPECT_EQ(Heard, "Under ");
}

TEST_F(PointerTest, SmallButtonsReachOverTheirBackdropButNotOverANeighbour) {
    AddButton(Screen, "Backdrop").Stretch();
    AddButton(Screen, "Wide").Size(400).At(-250, 0);
    AddButton(Screen, "Small").Size(60);
    AddButton(Screen, "Next").Size(60).At(120, 0);

    // The small button ends at 30 but still answers 50 units beyond its edge, and no longer at 60.
    EXPECT_EQ(NameAt({0, 80}), "Small");
    EXPECT_EQ(NameAt({0, 90}), "Backdrop");
    // This point is within the small button's reach but inside the wide one, and a real hit wins
    // over reach.
    EXPECT_EQ(NameAt({-60, 0}), "Wide");
    // Between two small buttons the nearer edge wins: 20 against 40 units here, and the other way
    // round at 70.
    EXPECT_EQ(NameAt({50, 0}), "Small");
    EXPECT_EQ(NameAt({70, 0}), "Next");
}

TEST_F(PointerTest, ClippingSortingAndScaleDecideWhatIsHit) {
    Node& window = Box(Screen).Size(400).Clipped();
    Button& button = AddButton(window, "Button").Size(800);
    EXPECT_EQ(NameAt({100, 0}), "Button");
    EXPECT_EQ(NameAt({300, 0}), "nothing");

    Box(Screen, "Shade").Stretch().Blocking();
    EXPECT_FALSE(FindTapPoint(button));
    // Sorting lifts the button above the shade and out of the window's clipping, so 300 now hits
    // it.
    button.SetSortingOrder(1);
    EXPECT_EQ(NameAt({300, 0}), "Button");
    EXPECT_EQ(TappableButtons(), std::vector{&button});

    // A window scaled to nothing leaves its button no area to hit, even when sorted on top.
    window.SetLocalScale(0);
    EXPECT_EQ(NameAt({0, 0}), "Shade");
}

TEST_F(PointerTest, OnlyOneFingerPressesAndEachKnowsWhereItBegan) {
    AddHeardButton(Screen, "Left").Size(300).At(-400, 0);
    AddHeardButton(Screen, "Right").Size(300).At(400, 0);
    Press({-400, 0}, 0);
    Press({400, 0}, 1);
    Press({0, 900}, 2);
    // The second finger is over a button and counts as over the UI, although it presses nothing
    // while the first is down.
    EXPECT_TRUE(IsPointerOverUi(1));
    EXPECT_FALSE(IsPointerOverUi(2));

    Lift({400, 0}, 1);
    Lift({-400, 0}, 0);
    EXPECT_EQ(Heard, "Left ");
}

TEST_F(PointerTest, AButtonMayGoWhileItIsHeldOrThrowWhenClicked) {
    Button& doomed = AddHeardButton(Screen, "Doomed").Size(300);
    Overhear(doomed);
    Press({0, 0});
    doomed.Destroy();
    Step();
    // The pressed button no longer exists, so neither "up" nor a click may follow.
    Lift({0, 0});
    EXPECT_EQ(TakeHeard(), "down ");

    Button& faulty = AddHeardButton(Screen, "Faulty").Size(300);
    faulty.OnClick.Subscribe(Owner, [] { throw ArgumentError("oops"); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Heard, "Faulty Faulty ");
    // One exception for each tap: the first must not leave the button stuck or end its
    // subscriptions.
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(PointerTest, AToggleReportsTapsButNotSilentChanges) {
    Toggle& toggle = AddToggle(Screen, "Sound").Size(200);
    Node& mark = Box(toggle);
    toggle.SetMark(mark);
    toggle.OnValueChanged.Subscribe(Owner, [this](bool on) { Heard += on ? "on " : "off "; });

    toggle.SetOnSilently(true);
    EXPECT_TRUE(mark.IsActive());
    Tap({0, 0});
    EXPECT_FALSE(mark.IsActive());
    // Only the tap is reported. Its "off" also proves that the silent change had really switched
    // the toggle on.
    EXPECT_EQ(Heard, "off ");
}

} // namespace
} // namespace engine::ui
