#include "Velkit/Game/Pause/GamePauseView.h"

namespace velkit {
namespace {

/// A little wider than other popups, so that the two ways out, side by side, keep a word such as "Ana Sayfa" on one
/// line. It still leaves the screen's margin at the narrowest width.
constexpr float CardWidth = 1296;

void BuildGamePause(ui::Node& root, GamePauseViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::GamePause_Heading, {.Width = CardWidth, .Gap = space::Roomy});
    widgets::SettingsPanel(body, refs);

    const Vec2 half = widgets::buttonsize::Half;
    auto& ways = ui::Row(body, {.Gap = space::Roomy}).FillWidth();
    refs.HomeButton = widgets::Button(ways, "Home", Key::GameMenu_Home, UIColor::Red, {half, "icons/home"});
    refs.ReplayButton =
        widgets::Button(ways, "Replay", Key::Common_Replay, UIColor::LightOrange, {half, "icons/replay"});
    refs.HomeButton->FillWidth();
    refs.ReplayButton->FillWidth();
    refs.ResumeButton =
        widgets::Button(body, "Resume", Key::Common_Resume, UIColor::Green, {{1040, 228}, "icons/play"});
    refs.ResumeButton->FillWidth();
    widgets::VersionLine(body, refs);
}

const ViewTemplate<GamePauseView> Registration{Views::GamePause, BuildGamePause};

} // namespace
} // namespace velkit
