/*
 * Builds the world home page's nodes, fills the view's refs with them and registers the builder
 * under the page's view name.
 */
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/MainMenu/World/WorldMainMenuView.h"
#include "Velkit/MainMenu/World/WorldPlayButton.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void AddPlayButtonFace(WorldMainMenuViewRefs& refs) {
    BaseButton& button = *refs.StartButton;
    button.Label = button.AddStyledText(widgets::Label(button.Face(), Key::Common_Play, {.Size = textsize::Title}));
    button.Label->Size(680, 128).At(0, 38);
    // The 1 only fills the text until the view's Show sets the active level's number.
    refs.CurrentLevel = button.AddStyledText(widgets::Label(button.Face(), {Key::Common_LevelText, {1}}, {.Size = 60}));
    refs.CurrentLevel->Size(400, 80).At(0, -44);
    refs.PlayButton = button.Add<WorldPlayButton>(button);
}

void BuildWorldMainMenu(ui::Node& root, WorldMainMenuViewRefs& refs) {
    // This has to come first: it supplies the header and the start button that the steps below
    // dereference.
    widgets::HomePageFrame(root, refs);
    CurrencyView& gems = widgets::CurrencyCounter(
        *refs.Header, {.Currency = CurrencyType::MetaCurrency, .OpensMarket = false, .Width = 300});
    dynamic_cast<ui::Node&>(gems.GetNode()).At(Anchor::BottomLeft, {space::Margin - 8, 8}, Anchor::BottomLeft);
    refs.MetaCurrencyView = gems;
    AddPlayButtonFace(refs);
}

const ViewTemplate<WorldMainMenuView> Registration{Views::WorldMainMenu, BuildWorldMainMenu};

} // namespace
} // namespace velkit
