/*
 * Builds the node tree of the profile edit popup and fills the references that ProfileEditView
 * works through. The body holds a header with portrait and name, a row of tabs, one well shared by
 * the tabs' panels, and the save button. Each panel gets its own tree from BuildPanel, while Tab
 * pairs it with its button and badge. Visibility, selection and labels are left to the views.
 */
#include "Velkit/Profile/ProfileThemeConfigs.h"
#include "Velkit/Profile/Views/ProfileEditView.h"

namespace velkit {
namespace {

/// The theme gives opacities on a 0 to 255 scale.
constexpr float MaxOpacity = 255;

// Lays out one category's panel: a scrolling grid, a fade along its foot, and the lock and text
// for a category with nothing to offer. The grid starts empty; only its column count, taken from
// the panel config, is settled here.
void BuildPanel(ui::Node& root, ProfilePanelViewRefs& refs) {
    root.Stretch();
    auto& scroll = ui::AddScrollArea(root, "Items").Stretch();
    refs.Scroll = scroll;
    refs.ItemsRoot = scroll.Content().AsGrid({.Columns = ProfilePanelViewConfig::Get().ItemsPerRow,
                                              .Gap = {40, 40},
                                              .Padding = 44,
                                              .Align = Anchor::TopLeft});

    auto& fade = ui::AddPanel(root, {.Radius = 48}).Dock(ui::Edge::Bottom, 96);
    // It fades the grid into the well that holds it.
    widgets::Themed(fade, [&fade](const ThemeData& theme) {
        const Color well = theme.Get<ProfileThemeConfigs>().ProfilePanelBaseColor;
        // Both ends use the well's own colour and differ in alpha alone, so the lower end merges
        // with the plate BuildProfileEdit paints in ProfilePanelBaseColor. Change one of the two
        // and the edge shows.
        fade.SetGradient({well.WithAlpha(0), well});
    });
    refs.BlurEffect = fade;

    auto& background = ui::AddPanel(root, {.Radius = 56}).Stretch().Named("NoItemsBackground");
    widgets::Themed(background, [&background](const ThemeData& theme) {
        const float opacity = theme.Get<ProfileThemeConfigs>().ProfileComingSoonBaseOpacity;
        // Brings the theme's scale down to an alpha of 0 to 1: the 160 set by ProfileThemeConfigs
        // becomes about 0.63.
        background.SetTint(theme[Role::Card].WithAlpha(opacity / MaxOpacity));
    });
    refs.NoItemsBackground = background;
    auto& closed = ui::Column(root, {.Gap = space::Roomy}).Wide(800).At(0, 0);
    widgets::Picture(closed, "common/lock", 280);
    refs.NoItemsText = widgets::Paragraph(closed, Key::ProfileEditView_PanelText);
    refs.Blocker = closed;
}

// The category is stored in the panel's references because ProfileEditView reads it back from
// there when it subscribes to the panel's picks.
ProfileTab Tab(Node& tabs, Node& well, ProfileAssetCategory category, Key name) {
    auto& tab = ProfilePanelTabButton::Create(tabs, NameOf(category) + "Tab", name);
    auto& panel = AddView<ProfilePanelView>(well, NameOf(category) + "Panel", BuildPanel);
    panel.Refs().PanelItemType = category;
    panel.Refs().PanelName = name;
    // On the corner itself, clear of the name, which fills the tab in some languages.
    Badge& badge = widgets::AlertBadge(tab.Top());
    badge.SetAnchoredX(20);
    return {tab, badge, panel};
}

void BuildProfileEdit(ui::Node& root, ProfileEditViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::ProfileEditView_Heading, {.Gap = space::Roomy});

    auto& header = ui::Row(body, {.Gap = space::Roomy}).FillWidth();
    refs.Preview = widgets::Portrait(header, 320);
    auto& nameplate = widgets::ProfilePlate(header, &ProfileThemeConfigs::ProfileNameAreaBaseColor, 56)
                          .Named("NameArea")
                          .FillWidth()
                          .Tall(184);
    nameplate.AsRow({.Gap = space::Tight, .Padding = {24, 0}});
    refs.UsernameText = widgets::Label(nameplate, "", {.Size = 76}).FillWidth();
    refs.ChangeNameButton = widgets::IconButton(nameplate, "Rename", "icons/pencil", UIColor::Blue, 136);

    auto& tabs = ui::Row(body, {.Gap = space::Tight});
    auto& well = widgets::ProfilePlate(body, &ProfileThemeConfigs::ProfilePanelBaseColor, 56)
                     .Named("PanelAreaBase")
                     .FillWidth()
                     .Tall(1060);
    // A braced list is evaluated left to right, so the order here is the order in the row and also
    // the index passed to HandleSelectedTabButton. The entry at 0 is the one opened on Show, and
    // the outermost two get the curved top.
    refs.Tabs = {
        Tab(tabs, well, ProfileAssetCategory::Avatar, Key::ProfileEditView_Avatar),
        Tab(tabs, well, ProfileAssetCategory::Frame, Key::ProfileEditView_Frame),
        Tab(tabs, well, ProfileAssetCategory::Badge, Key::ProfileEditView_Badge),
    };

    auto& save = widgets::Button(body, "Save", Key::Common_Continue);
    // The reference is to the component added to the button, through which the view later switches
    // the label between Continue and Save.
    refs.SaveButton = save.Add<ProfileSaveButton>(save, UIColor::Blue);
}

const ViewTemplate<ProfileEditView> Registration{Views::ProfileEditPopupView, BuildProfileEdit};

} // namespace
} // namespace velkit
