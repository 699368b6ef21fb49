/*
 * Checks that widgets follow theme, language and season, and that their animations end where they
 * should. Each test builds widgets straight onto the test screen, changes a shared system or sends
 * touches, and then reads back tints, texts, positions or glyph corners. Animations are caught in
 * motion by waiting for a threshold with Until, and checked at rest after UntilStill. Layout
 * results are read after a Step where they need a frame.
 */
#include "Velkit/UI/Widgets.h"

#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/Typography/FontMaterialPresetLibrary.h"
#include "Velkit/UI/Feedback/ButtonClick.h"
#include "Velkit/UI/Feedback/ButtonHold.h"
#include "Velkit/UI/Feedback/ButtonsAnimationContoller.h"
#include "Velkit/UI/Widgets/CounterButton.h"
#include "Velkit/UI/Widgets/CurvedText.h"
#include "support/ViewTest.h"

namespace velkit {
namespace {

using WidgetsTest = ViewTest;

FontStroke StrokeOf(const AdaptiveText& text) {
    return FontMaterialPresetLibrary::Instance().GetFontStroke(text.Style().Effect);
}

void Speak(Language language, std::vector<LocalizedEntry> texts) {
    auto& tables = Systems().LocalizationSystem().Tables();
    // The table goes in front, so a search from the start meets it first, and it has to be there
    // before the language is loaded.
    tables.insert(tables.begin(), LocalizedTable(language, std::move(texts), {}));
    Systems().LocalizationSystem().LoadLanguage(language);
}

TEST_F(WidgetsTest, FollowTheThemeWhileShownAndCatchUpWhenShownAgain) {
    auto& card = widgets::Card(*Screen);
    auto& label = widgets::Label(card, Key::Common_Play);
    auto& star = widgets::Icon(card, "common/star_empty", 96, Role::Faint).Hidden();
    const Color lightStar = star.Tint();

    Themes().ApplyTheme(ThemeType::Dark);
    EXPECT_EQ(card.Face().GetGradient().From, CurrentThemeData()[Role::Card]);
    EXPECT_EQ(label.Tint(), CurrentThemeData()[Role::Text]);
    // A hidden widget keeps its old tint; activating it on the next line makes it catch up with
    // the theme.
    EXPECT_EQ(star.Tint(), lightStar);
    star.SetActive(true);
    EXPECT_EQ(star.Tint(), CurrentThemeData()[Role::Faint]);
    EXPECT_NE(star.Tint(), lightStar);
}

TEST_F(WidgetsTest, LabelsFollowTheLanguageKeepingArgumentsStrokeAndLiterals) {
    auto& button = widgets::PriceButton(*Screen, "Play", {Key::Common_LevelText, {23}});
    button.Price->SetText("300");
    button.SetColor(UIColor::Red);
    EXPECT_EQ(button.Label->Content(), "Level 23");

    // Switching language rebuilds the label from its key and the stored argument 23, and changes
    // the font family. The red stroke came from the button's colour and must carry over to the new
    // font; the literal price has no key and stays.
    Speak(Language::Russian, {{Key::Common_LevelText, "Уровень {0}"}});
    EXPECT_EQ(button.Label->Content(), "Уровень 23");
    EXPECT_EQ(button.Label->Style().Family, FontFamily::Cyrillic);
    EXPECT_EQ(StrokeOf(*button.Label), FontStroke::DarkRedStroke);
    EXPECT_EQ(button.Price->Content(), "300");

    auto& pattern = widgets::Label(*Screen, "x{0}");
    pattern.SetArgs({4});
    EXPECT_EQ(pattern.Content(), "x4");
}

TEST_F(WidgetsTest, LongTextsFitTheirButtonsAndHeadings) {
    BasePopUpViewRefs refs;
    auto& body = widgets::PopupFrame(*Screen, refs, "Der Kauf konnte nicht abgeschlossen werden");
    auto& half = widgets::Button(body, "A", "Käufe wiederherstellen", UIColor::Blue, {widgets::buttonsize::Half});
    auto& price = widgets::PriceButton(body, "B", "Восстановить все жизни");
    price.Price->SetText("1,500");
    // Fitting needs a layout pass. The texts must shrink enough to fit but not below size 44, so
    // tiny letters cannot pass.
    Step();
    for (const Ref<AdaptiveText>& text : {refs.Heading, half.Label, price.Label, price.Price}) {
        EXPECT_FALSE(text->IsOverflowing()) << text->Content();
        EXPECT_GE(text->FittedSize(), 44) << text->Content();
    }
}

TEST_F(WidgetsTest, APressSinksTheFaceInTheSameFrameAndHidingResetsIt) {
    auto& button = widgets::Button(*Screen, "Play", Key::Common_Play);
    Step();
    const float rest = button.Face().LocalPosition().y;
    Press(button);
    EXPECT_LT(button.Face().LocalPosition().y, rest - 10);
    Lift(button);
    const auto rests = [&] { return button.Face().LocalPosition().y == rest; };
    Until(rests, "the face to rise");
    EXPECT_FLOAT_EQ(button.Face().LocalPosition().y, rest);

    Press(button);
    // The finger lifts while the button is inactive, so hiding has to end the press; otherwise the
    // face would still be sunk when shown again.
    button.SetActive(false);
    Lift(button);
    button.SetActive(true);
    Until(rests, "the face to rise");
    EXPECT_FLOAT_EQ(button.Face().LocalPosition().y, rest);
}

TEST_F(WidgetsTest, ACallToActionRestartsOnlyWhenForced) {
    auto& button = widgets::Button(*Screen, "Play", Key::Common_Play);
    button.Motion().PlayCTAAnimation();
    Until([&] { return button.Body().LocalScale().x > 1.04f; }, "the pulse to near its height");
    // An unforced call leaves the running pulse alone, so the scale is still near its peak 8 steps
    // later. The forced call below starts again from rest, which puts the same 8 steps under 1.02.
    button.Motion().PlayCTAAnimation();
    Step(8);
    EXPECT_GT(button.Body().LocalScale().x, 1.04f);
    button.Motion().PlayCTAAnimationForced();
    Step(8);
    EXPECT_LT(button.Body().LocalScale().x, 1.02f);
}

TEST_F(WidgetsTest, PunchesAndSquashesEndAtTheRestingScale) {
    auto& punched = ui::AddButton(*Screen, "Punched").Size(200).At(0, 400).Scaled(2);
    auto& punch = punched.Add<ButtonClick>();
    auto& held = ui::AddButton(*Screen, "Held").Size(200);
    held.Add<TouchImpact>(held);
    Step();

    Press(punched);
    Step(5);
    EXPECT_LT(punched.LocalScale().x, 1.97f);
    // A second tap follows while the first punch may still be moving. The end must be the button's
    // own scale of 2, not whatever scale the second punch found.
    Lift(punched);
    Tap(punched);
    Press(held);
    UntilStill({&punch, &held});
    EXPECT_FLOAT_EQ(punched.LocalScale().x, 2);
    EXPECT_FLOAT_EQ(held.LocalScale().x, 0.9f);
    Lift(held);
    UntilStill({&held});
    EXPECT_FLOAT_EQ(held.LocalScale().x, 1);
}

TEST_F(WidgetsTest, ASwitchsKnobFollowsTapsAndSilentChanges) {
    auto& toggle = widgets::Switch(*Screen, "Sound");
    const Node& knob = *toggle.Find("Knob");
    toggle.SetOnSilently(true);
    Step();
    const float on = knob.LocalPosition().x;
    EXPECT_GT(on, 40);
    Tap(toggle);
    UntilStill({&knob});
    // The on and off positions mirror each other about the centre, so a tap from +on ends at -on.
    EXPECT_FLOAT_EQ(knob.LocalPosition().x, -on);
}

TEST_F(WidgetsTest, APopupKeepsItsColourAcrossThemesAndWearsOneDecoration) {
    BasePopUpViewRefs refs;
    widgets::PopupFrame(*Screen, refs, Key::GamePause_Heading);
    PopupView& frame = *refs.PopupView;
    frame.Show();
    frame.SetColor(UIColor::Purple);
    Themes().ApplyTheme(ThemeType::Dark);
    EXPECT_EQ(frame.HeadingSlab->Face().GetGradient().From, BaseButtonConfigs::Of(UIColor::Purple).TopColor.Top);
    EXPECT_EQ(frame.Card->Face().GetGradient().From, CurrentThemeData()[Role::Card]);

    Systems().SeasonalThemeSystem().ApplyTheme(SeasonalThemeType::Easter);
    // Christmas arrives while the frame is hidden, so Easter's sprite stays as the single
    // decoration.
    frame.Hide();
    Systems().SeasonalThemeSystem().ApplyTheme(SeasonalThemeType::Christmas);
    Step();
    ASSERT_EQ(frame.SeasonalThemeContainer->ChildCount(), 1);
    EXPECT_EQ(dynamic_cast<ui::Image&>(frame.SeasonalThemeContainer->Child(0)).GetSprite().Name(), "seasons/easter");
}

TEST_F(WidgetsTest, ACounterButtonMayKeepItsOwnBackground) {
    auto& ring = ui::AddPanel(*Screen);
    auto& counter = ring.Add<CounterButton>();
    counter.OuterRing = ring;
    counter.Bg = ui::AddPanel(ring, {.Tint = colors::Black});
    // With this flag true, the theme change recolours the ring but leaves Bg black.
    counter.CanUpdateBg = true;
    Themes().ApplyTheme(ThemeType::Dark);
    EXPECT_EQ(ring.Tint(), CurrentThemeData()[Role::Card]);
    EXPECT_EQ(counter.Bg->Tint(), colors::Black);
}

TEST_F(WidgetsTest, AnAlertHiddenInMidBounceReturnsToRest) {
    auto& badge = widgets::AlertBadge(ui::Box(*Screen).Size(200));
    const float rest = badge.AnchoredPosition().y;
    Until([&] { return badge.AnchoredPosition().y > rest + 10; }, "the badge to bounce");
    EXPECT_GT(badge.AnchoredPosition().y, rest + 10);
    // Hiding stops the bounce midway, so position, scale and rotation must all be put back, or the
    // badge would reappear shifted.
    badge.SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(badge.AnchoredPosition().y, rest);
    EXPECT_EQ(badge.LocalScale(), Vec3(1));
    EXPECT_EQ(badge.LocalEuler(), Vec3(0));
}

TEST_F(WidgetsTest, SideButtonsEndWhereTheLastSlideSendsThem) {
    Node& left = ui::Box(*Screen).At(-600, 0);
    Node& right = ui::Box(*Screen).At(600, 0);
    auto& sides = Screen->Add<ButtonsAnimationContoller>(std::vector{Ref(left)}, std::vector{Ref(right)});
    sides.Intialize();
    sides.SlideIn();
    // SlideOut overrides the slide begun just before it. The boxes end 400 units further out, from
    // -600 to -1000, and the later SlideIn finds -600 again, so the home position must not be
    // taken from a moving box.
    sides.SlideOut();
    UntilStill({&left, &right});
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -1000);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 1000);
    sides.SlideIn();
    UntilStill({&left, &right});
    EXPECT_FLOAT_EQ(left.LocalPosition().x, -600);
}

TEST_F(WidgetsTest, CurvedTextArchesOverItsBoxAndBendsLaterText) {
    auto& straight = widgets::Label(*Screen, "III").Size(400, 100);
    auto& curved = widgets::Label(*Screen, "").Size(400, 100);
    curved.Add<CurvedText>(CurvedText::Arch(400), 50);
    Step();
    // The text is set after the curve was added, so the curve has to bend each new set of glyphs.
    // Both labels share box and place, which leaves the curve as the only difference in height.
    curved.SetText("III");
    const auto lift = [&](int glyph) {
        return curved.Quads()[glyph].Corners[0].y - straight.Quads()[glyph].Corners[0].y;
    };
    // The middle of three glyphs sits under the arch's peak and rises by the full strength of 50.
    EXPECT_NEAR(lift(1), 50, 0.5f);
    EXPECT_LT(lift(0), lift(1));

    auto& ramp = widgets::Label(*Screen, "III").Size(400, 100);
    ramp.Add<CurvedText>(Curve::Linear(0, 0, 400, 10));
    // A line from 0 to 10 over 400 units gives about 5 at the middle glyph, near x = 200. No
    // strength is passed, so the curve's own values count as units.
    EXPECT_NEAR(ramp.Quads()[1].Corners[0].y - straight.Quads()[1].Corners[0].y, 5, 1);
}

TEST_F(WidgetsTest, CurvedTextMovesOnlyTheEndsOfItsCurveOntoTheBox) {
    // A word wider than the box, shrunk to fill it.
    auto& straight = widgets::Label(*Screen, "MMMMMMMMMM").Size(400, 100);
    auto& curved = widgets::Label(*Screen, "MMMMMMMMMM").Size(400, 100);
    // A bump near the left edge, on a curve whose ends lie off the box's.
    curved.Add<CurvedText>(Curve{{{-30, 0}, {60, 1}, {120, 0}, {250, 0}}}, 40);

    // Only the first and last keys move, to 0 and 400; the bump stays at 60. Stretching the whole
    // curve would put its peak at 90 / 280 * 400, about 129.
    const Curve fitted{{{0, 0}, {60, 1}, {120, 0}, {400, 0}}};
    const auto middle = [](const GlyphQuad& quad) {
        // The mean of the corners is the glyph's centre, which a tilt about that centre does not
        // shift.
        return (quad.Corners[0] + quad.Corners[1] + quad.Corners[2] + quad.Corners[3]) / 4.0f;
    };
    const float left = straight.LocalRect().Min.x;
    ASSERT_EQ(curved.Quads().size(), straight.Quads().size());
    for (std::size_t glyph = 0; glyph < straight.Quads().size(); ++glyph) {
        SCOPED_TRACE(glyph);
        const Vec2 flat = middle(straight.Quads()[glyph]);
        // Curve x counts from the box's left edge, so the glyph's centre is made relative to it
        // before evaluating.
        EXPECT_NEAR(middle(curved.Quads()[glyph]).y - flat.y, fitted.Evaluate(flat.x - left) * 40, 4);
    }
}

} // namespace
} // namespace velkit
