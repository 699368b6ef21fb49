/*
 * Builds the theme popup's content: a grid of four looks and a continue button. The references it
 * stores in the refs are what ThemeSelectionView later wires and marks.
 */
#include "Velkit/Game/Settings/ThemeSelectionView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

ThemeButton Look(Node& grid, ThemeType theme, bool isColored, Key name) {
    // The id names both the button and its picture: Light with colour gives "LightColored" and the
    // sprite "settings/lightcolored". Renaming a theme therefore also changes the sprite that is
    // looked up.
    const std::string id = NameOf(theme) + (isColored ? "Colored" : "Mono");
    auto& button = ui::AddButton(grid, id).AsColumn({.Gap = space::Snug});
    auto& frame = ui::Box(button).Size(488, 488);

    widgets::Plate(frame, Role::Faint, 72).Stretch(14);
    ui::AddImage(frame, Sprite("settings/" + ToLower(id))).Stretch(20);
    auto& ring = widgets::SelectionRing(frame, 84, 104);

    widgets::Label(button, name).FillWidth();
    return {theme, isColored, button, ring};
}

void BuildThemeSelection(ui::Node& root, ThemeSelectionViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::Game_PopupHeading_ThemeSelection);
    // Four looks in two columns make a light row above a dark one, with plain on the left and
    // coloured on the right.
    auto& grid = ui::Grid(body, {.Columns = 2, .Cell = {496, 608}, .Gap = {space::Roomy, space::Roomy}});
    refs.ThemeButtons = {
        Look(grid, ThemeType::Light, false, Key::Game_ThemeName_LightMono),
        Look(grid, ThemeType::Light, true, Key::Game_ThemeName_LightColored),
        Look(grid, ThemeType::Dark, false, Key::Game_ThemeName_DarkMono),
        Look(grid, ThemeType::Dark, true, Key::Game_ThemeName_DarkColored),
    };
    refs.SwitchButton = widgets::Button(body, "Continue", Key::Common_Continue);
}

// Constructing this namespace-scope constant ties the view's key to its builder, so nothing here
// calls the builder directly.
const ViewTemplate<ThemeSelectionView> Registration{Views::ThemeSelectionPopupView, BuildThemeSelection};

} // namespace
} // namespace velkit
