/*
 * Builds the node tree of the piggy bank's full screen and hands PiggyView the nodes it drives,
 * through the refs. The piggy, the bar and the break card go into the frame, while the corner
 * buttons, the break overlay and the confetti hang beside it on Main, so fading Main fades
 * everything. The animator state names given here must match the strings that PiggyView plays and
 * triggers.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LevelEnd/Festive.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

// Shared by the screen's piggy and the overlay's stage, so that the two move together.
constexpr float PiggyY = 400;
// The whole piggy and its halves use one size, so that one can take the other's place without a
// jump in scale.
constexpr Vec2 PiggySize{896, 840};
constexpr Color Rose = Color::Hex(0xFF9BBB, 0.5f);

void AddPiggy(ui::Node& screen, PiggyFullViewRefs& refs) {
    auto& stage = ui::Box(screen, "Piggy").At(0, PiggyY);
    refs.PiggyCanvas = stage;
    widgets::Glow(stage, 1500, Rose);
    // Stays hidden until the "PiggyFull" clip turns it on, as does the happy picture below.
    auto& shine = ui::Box(stage, "Shine").Hidden();
    widgets::Rays(shine, 1500);
    widgets::Sparkles(shine, 1150);
    // The pivot at the bottom keeps the feet in place while the body is squashed and stretched.
    auto& body = ui::Box(stage, "Body").Size(PiggySize).PivotAt(Anchor::Bottom);
    auto& calm = ui::AddImage(body, "piggy/piggy").Size(PiggySize);
    auto& happy = ui::AddImage(body, "piggy/piggy_full").Size(PiggySize).Hidden();

    const Clip idle = Clip().Scale(body, {{0, 1}, {1.2f, {1.02f, 0.98f}}, {2.4f, 1}}).Loop();
    // The keys at 0 s swap the calm picture for the happy one. The body squashes until 0.2 s, is
    // off the ground until 0.68 s, squashes again on landing and rests from 0.9 s to 1.8 s.
    const Clip full =
        Clip()
            .Active(shine, {{0, true}})
            .Active(happy, {{0, true}})
            .Active(calm, {{0, false}})
            .Scale(body, {{0, 1}, {0.2f, {1.07f, 0.92f}}, {0.4f, {0.96f, 1.05f}}, {0.7f, {1.04f, 0.96f}}, {0.9f, 1}})
            .MoveY(body, {{0.2f, 0}, {0.44f, 70, Ease::OutQuad}, {0.68f, 0, Ease::InQuad}})
            .Lasting(1.8f)
            .Loop();
    refs.PiggyBreakAnimator = stage.Add<Animator>().AddState("PiggyIdle", idle).AddState("PiggyFull", full);
}

void AddBar(ui::Node& screen, PiggyFullViewRefs& refs) {
    auto& card = widgets::AddSlab(screen, Surface::Card).Size(1240, 600).At(0, -410);
    refs.CoinProgressBarCanvas = card;
    ProgressBar& bar = widgets::Progress(card, {1000, 104}, UIColor::LightOrange).At(20, 60);
    refs.ProgressBarImage = bar.Fill;
    refs.ProgressBarText = bar.Label;
    // Starts in the middle of the bar, like the break point marker below. PiggyView::BarPosition
    // measures from there, so both must stay anchored to the middle.
    refs.ProgressFlare = widgets::Picture(bar, "common/sparkle", 150).At(0, 0).Hidden();
    widgets::Picture(bar, "common/coin", 152).At(Anchor::Left, {-20, 0}, Anchor::Center);

    auto& marker = ui::Box(bar, "BreakPoint").At(0, 0);
    refs.Tooltip = marker;
    ui::AddPanel(marker, {.Tint = Color::Hex(0x22B357), .Radius = 5}).Size(10, 140).At(0, 20);
    refs.TooltipText = widgets::TextBadge(marker, "0", UIColor::Green, 92).At(0, 124).Label;
    widgets::Picture(marker, "piggy/hammer", 104).At(-136, 128).Turned(24);

    auto& limit = ui::Row(bar, {.Gap = 12}).At(Anchor::BottomRight, {0, -8}, Anchor::TopRight);
    widgets::Caption(limit, Key::Common_Max);
    refs.MaxCapacityText = widgets::Caption(limit, "", ink::Plain);
    widgets::Paragraph(card, Key::PiggyBank_PiggyDescription, ink::Quiet, 56).Size(1100, 160).At(0, -166);
}

void AddBreakButton(ui::Node& screen, PiggyFullViewRefs& refs) {
    refs.IAPView =
        Instantiate<PiggyBreakCard, ui::Node>(screen, "BreakCard", [&refs](ui::Node& root, PiggyBreakCard& card) {
            root.Size(widgets::buttonsize::Large).At(0, -980);
            // Reaches 14 beyond the button on every side and is added before it, so it shows as a
            // rim behind it.
            refs.ButtonGoldBorder =
                ui::AddPanel(root, {.Gradient = {Color::Hex(0xFFE48A), Color::Hex(0xFFA91F)}, .Radius = 82})
                    .Stretch(-14);
            BaseButton& button = widgets::BlankButton(root, "Break", UIColor::Green, widgets::buttonsize::Large);
            auto& words = ui::Row(button.Face(), {.Gap = space::Roomy}).Stretch({48, 0, 48, 0});
            button.Label = button.AddStyledText(widgets::FaceLabel(words, Key::PiggyBank_Break, UIColor::Green));
            // Separate from the word beside it, so that PiggyView can hide the price alone when
            // breaking is free.
            button.Price = button.AddStyledText(widgets::FaceLabel(words, "", UIColor::Green));
            refs.BreakButton = button;
            refs.FreeTagContainer = widgets::TextBadge(root, Key::Common_Free, UIColor::Red, 104)
                                        .At(Anchor::TopRight, {-90, 0}, Anchor::Center)
                                        .Turned(-8);
            // The card gets the same button as the screen's refs: the card deals with the
            // purchase, while PiggyView colours and locks the button.
            card.Refs().BuyButton = button;
            card.Refs().PriceText = button.Price;
        });
}

/// A hammer swings down, and the halves fall away from a heap of coins.
void AddBreakOverlay(ui::Node& main, PiggyFullViewRefs& refs) {
    // The moment, in seconds, when the hammer lands. The whole piggy gives way to the halves and
    // the heap starts to grow at this same key, so the tracks stay in step if it changes.
    constexpr float Hit = 0.45f;
    refs.BreakOverlay = ui::Box(main, "BreakOverlay").Stretch().Blocking().Hidden();
    auto& stage = ui::Box(*refs.BreakOverlay, "Stage").At(0, PiggyY);
    auto& heap = ui::Box(stage, "Heap").Scaled(0);
    widgets::Showcase(heap, "common/coins_3", 680);
    Clip smash = Clip().Scale(heap, {{Hit, 0}, {Hit + 0.35f, 1, Ease::OutBack}});
    // The side gives both direction and turn: the left half, at -1, ends at x -260 turned by 28,
    // and the right half at 260 turned by -28.
    for (const float side : {-1.0f, 1.0f}) {
        auto& half = ui::AddImage(stage, side < 0 ? "piggy/half_left" : "piggy/half_right").Size(PiggySize).Hidden();
        smash.Active(half, {{0, false}, {Hit, true}})
            .Move(half, {{Hit, {0, 0}}, {Hit + 0.5f, {side * 260, -110}, Ease::OutCubic}})
            .Rotate(half, {{Hit, 0}, {Hit + 0.5f, side * -28, Ease::OutCubic}});
    }
    auto& whole = ui::AddImage(stage, "piggy/piggy").Size(PiggySize);
    auto& hammer = widgets::Picture(stage, "piggy/hammer", 560).At(440, 520).PivotAt(Anchor::Bottom);
    // The hammer leans back until 0.32 s, strikes within the next 0.13 s and has shrunk away by
    // 0.75 s.
    smash.Active(whole, {{0, true}, {Hit, false}})
        .Scale(hammer, {{0, 0}, {0.15f, 1, Ease::OutBack}, {Hit + 0.1f, 1}, {Hit + 0.3f, 0}})
        .Rotate(hammer, {{0, 0}, {Hit - 0.13f, -30}, {Hit, 78, Ease::InQuad}, {Hit + 0.25f, 40}});
    // "Idle" has no clip, so the smash waits for PiggyView to trigger "Break".
    refs.OverlayPiggyBreakAnimator = stage.Add<Animator>().AddState("Idle").AddState("Break", smash);
}

void BuildPiggy(ui::Node& root, PiggyFullViewRefs& refs) {
    refs.LiveOpsSystem = Systems().LiveOpsSystem().Get<PiggyBankSystem>();
    auto& main = ui::Box(root.Stretch(), "Main").Stretch();
    refs.MainContainer = main;
    auto& screen = widgets::FullScreenFrame(main, refs);
    AddPiggy(screen, refs);
    refs.Heading = widgets::Headline(screen, Key::PiggyBank_Name, UIColor::Pink).Size(900, 220).At(0, 1220);
    // Level with the heading, on the window's edges however wide the window.
    refs.InfoButton = widgets::InfoButton(main).At(Anchor::Left, {140, 1220}, Anchor::Center);
    refs.CloseButton = widgets::CloseButton(main).At(Anchor::Right, {-140, 1220}, Anchor::Center);
    refs.TagLine =
        widgets::FaceLabel(screen, Key::Common_ClaimRewards, UIColor::LightOrange, 80).Size(1240, 120).At(0, 1000);
    AddBar(screen, refs);
    AddBreakButton(screen, refs);
    // Added after the corner buttons so that it covers them, which keeps them from being tapped
    // while the piggy breaks.
    AddBreakOverlay(main, refs);
    refs.Confetti = widgets::Confetti(main).Hidden();
}

const ViewTemplate<PiggyView> Registration{Views::PiggyView, BuildPiggy};

} // namespace

} // namespace velkit
