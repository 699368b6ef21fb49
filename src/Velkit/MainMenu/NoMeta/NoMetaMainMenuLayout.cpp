/*
 * Builds the home page without a map: the common frame, the two lines on the play button, and a
 * medal with the level's number. The builder fills the refs through which the view later reaches
 * these parts. The frame comes first because it makes the start button that AddPlayButtonFace
 * works on.
 */
#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuView.h"
#include "Velkit/MainMenu/NoMeta/NoMetaPlayButton.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr int DigitColumns = 4;
/// As many as fit across the medal at full size.
constexpr int DigitsAtFullSize = 3;
constexpr float MedalSize = 640;
constexpr float MedalLip = 30;
constexpr float DigitSize = 300;

void AddPlayButtonFace(NoMetaMainMenuViewRefs& refs) {
    BaseButton& button = *refs.StartButton;
    button.Label = button.AddStyledText(widgets::Label(button.Face(), Key::Common_Play, {.Size = textsize::Title}));
    button.Label->Size(680, 128).At(0, 38);
    // The 1 only fills the text until the view sets the active level with SetArgs.
    refs.CurrentLevel = button.AddStyledText(widgets::Label(button.Face(), {Key::Common_LevelText, {1}}, {.Size = 60}));
    refs.CurrentLevel->Size(400, 80).At(0, -54);
    // The view casts this component to NoMetaPlayButton, so another kind of play button here would
    // make that cast throw.
    refs.PlayButton = button.Add<NoMetaPlayButton>(button);
}

/// A column that shows one digit and hides the one that rolls in.
CounterDigit& AddDigit(ui::Node& row, const NoMetaMainMenuViewConfigs& configs) {
    // A column is 186 by 360, and clipping keeps a text that has moved outside it from being drawn
    // over the medal.
    auto& column = ui::Box(row, "LevelDigit").Size(DigitSize * 0.62f, DigitSize * 1.2f).Clipped();
    // Both texts stretch over the whole column, so they lie on top of each other and only their
    // offset, rotation and alpha tell them apart.
    const auto text = [&column] { return &widgets::FaceLabel(column, "", UIColor::Green, DigitSize).Stretch(); };
    AdaptiveText* first = text();
    AdaptiveText* second = text();
    return column.Add<CounterDigit>(*first, *second, configs);
}

/// The level's number on a large medal, under its caption.
void AddLevelMedal(ui::Node& root, NoMetaMainMenuViewRefs& refs) {
    auto& place = ui::Box(root, "LevelNumber").Size(MedalSize + 200, MedalSize + 420).At(0, 0);
    widgets::Rays(place, MedalSize + 520).At(0, -60);
    widgets::Headline(place, Key::Common_Level, UIColor::Blue, 150).Size(760, 200).At(0, 420);

    // The extra 30 in height is taken up by the face's lip, which leaves a face of 640 by 640.
    auto& medal = ui::Box(place, "Medal").Size(MedalSize, MedalSize + MedalLip).At(0, -60);
    auto& halo = ui::AddPanel(medal, {.Radius = ui::FullyRound}).Named("Halo").Size(MedalSize + 90);
    widgets::Themed(halo, [&halo](const ThemeData& theme) {
        halo.SetTint(colors::White.WithAlpha(theme.IsDark() ? 0.14f : 0.85f));
    });
    // At 730 across, the ring and the halo each stand out 45 on either side of the face.
    ui::AddPanel(medal, {.Tint = Color::Hex(0xFFCB45), .Radius = ui::FullyRound, .Stroke = 10})
        .Named("Ring")
        .Size(MedalSize + 90);
    auto& face =
        widgets::AddSlab(medal, UIColor::Green, {.Radius = ui::FullyRound, .Lip = MedalLip}).Named("Face").Stretch();
    auto& digits = ui::Box(face.Face(), "Digits").Stretch().AsRow({.Gap = -24});
    // Made before the columns, because each CounterDigit keeps a reference to the configs that
    // this controller owns.
    auto& controller = medal.Add<LevelNumberDigitAnimationController>();
    for (int column = 0; column < DigitColumns; ++column) {
        controller.AddDigitColumn(AddDigit(digits, controller.Configs()));
    }
    // Three columns of 186 with a gap of -24 take 510 of the medal's 640. Four would take 672, but
    // scaled to three quarters they come to 504.
    controller.FitInto(digits, DigitsAtFullSize);
    widgets::Sparkles(medal, MedalSize + 220);
    refs.LevelNumberDigitAnimationController = controller;
}

void BuildNoMetaMainMenu(ui::Node& root, NoMetaMainMenuViewRefs& refs) {
    widgets::HomePageFrame(root, refs);
    AddPlayButtonFace(refs);
    AddLevelMedal(root, refs);
}

// Constructing this object ties the builder and the view's type to Views::NoMetaMainMenu; nothing
// here calls the builder directly.
const ViewTemplate<NoMetaMainMenuView> Registration{Views::NoMetaMainMenu, BuildNoMetaMainMenu};

} // namespace
} // namespace velkit
