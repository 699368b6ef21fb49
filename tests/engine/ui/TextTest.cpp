/*
 * Checks that text sizes the containers around it, is drawn again only after a real change, and
 * can be moved, faded and resized by clips and tweens. Each test builds nodes on the fixture's
 * canvas and runs frames with Step before it reads the results.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Stage.h"
#include "engine/text/WorldText.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, AColumnGrowsWithItsWrappedTextAndARowFollowsANewOne) {
    Node& column = Column(Screen).Wide(500);
    Text& paragraph = AddText(column, "Get three stars and play on", {.Size = 50});
    Node& row = Row(Screen);
    Text& amount = AddText(row, "9");
    Step();
    EXPECT_EQ(paragraph.LineCount(), 2);
    EXPECT_EQ(paragraph.FittedSize(), 50);
    // Two lines at size 50 take 60 units each.
    EXPECT_NEAR(column.Height(), 120, 0.01f);

    const float oneDigit = row.Width();
    amount.SetContent("999");
    Step();
    EXPECT_NEAR(row.Width(), 3 * oneDigit, 1);
    // The row widens for the longer number, so the text keeps its size instead of shrinking to
    // fit.
    EXPECT_EQ(amount.FittedSize(), 68);
}

TEST_F(TextTest, EachCoatIsDrawnAndOnlyAChangeRedraws) {
    Text& title = AddText(Screen, "a b", {.Effect = TextEffect::Raised(colors::Black)});
    engine::Node::Root().AddChild("Label").Add<WorldText>("7");
    Step();
    // The title has two visible letters in three coats each, the label one digit, and each quad
    // takes 6 indices: 7 * 6 = 42. The space adds none.
    EXPECT_EQ(Stage::Get().RecordIfChanged()->Indices.size(), (2 * 3 + 1) * 6u);
    title.SetContent("a b");
    Step();
    EXPECT_EQ(Stage::Get().RecordIfChanged(), nullptr);
    title.SetContent("a c");
    Step();
    EXPECT_NE(Stage::Get().RecordIfChanged(), nullptr);
}

TEST_F(TextTest, TweensAndClipsDriveTheInterfaceAndLayoutLetsThem) {
    Node& row = Row(Screen);
    Text& label = AddText(row, "Go", {}, colors::Black);
    Image& bar = AddImage(Screen, {}).Size(100).At(Anchor::Top, {5, 0});
    row.Add<Animator>().AddState("In",
                                 Clip().MoveY(label, {{0, 0}, {0.5f, 40}}).Fade(row.Group(), {{0, 0}, {0.5f, 0.75f}}));
    tween::Sequence(Owner)
        .Append(tween::Fade(label, 0.5f, 0.5f))
        .Join(tween::Fill(bar, 0.25f, 0.5f))
        .Join(tween::AnchoredMoveY(bar, -60, 0.5f))
        .Join(tween::Resize(bar, {200, 50}, 0.5f));
    Step(40);
    EXPECT_EQ(label.Tint(), colors::Black.WithAlpha(0.5f));
    EXPECT_NEAR(label.LocalPosition().y, 40, 0.01f);
    EXPECT_EQ(row.Group().Alpha(), 0.75f);
    EXPECT_EQ(bar.FillAmount(), 0.25f);
    // The anchored x stays 5 while the bar widens about it, so its left edge is 5 - 200 / 2 = -95.
    EXPECT_EQ(PlaceOf(bar), "-95 1450 200 50");
}

} // namespace
} // namespace engine::ui
