#include "Velkit/Game/Pause/GamePauseView.h"

namespace velkit {
namespace {

void BuildGamePause(ui::Node& root, GamePauseViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::GamePause_Heading, {.Gap = space::Roomy});
    widgets::SettingsPanel(body, refs);

    const Vec2 half = widgets::buttonsize::Half;
    auto& ways = ui::Row(body, {.Gap = space::Roomy});
    refs.HomeButton = widgets::Button(ways, "Home", Key::GameMenu_Home, UIColor::Red, {half, "icons/home"});
    refs.ReplayButton =
        widgets::Button(ways, "Replay", Key::Common_Replay, UIColor::LightOrange, {half, "icons/replay"});
    refs.ResumeButton =
        widgets::Button(body, "Resume", Key::Common_Resume, UIColor::Green, {{1040, 228}, "icons/play"});
    widgets::VersionLine(body, refs);
}

const ViewTemplate<GamePauseView> Registration{Views::GamePause, BuildGamePause};

} // namespace
} // namespace velkit
