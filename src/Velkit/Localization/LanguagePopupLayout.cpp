/*
 * Builds the language popup: a heading, a two-column grid and a save button. The grid is left
 * empty, and the view receives a function with which to make its language buttons.
 */
#include "Velkit/Localization/LanguagePopupView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

LanguageButton& MakeLanguageButton(Node& parent) {
    auto& root = ui::AddButton(parent, "Language");
    auto& button = root.Add<LanguageButton>();
    // The component keeps references to the nodes made here, and its methods use them unchecked,
    // so all five must be set before it is returned.
    button.Button = root;

    const SlabShape shape{.Radius = 52, .Lip = 12, .Shadow = false};
    button.Unselected = widgets::AddSlab(root, Surface::Inset, shape).Stretch();
    button.UnselectedText =
        widgets::Label(button.Unselected->Face(), "", {.Size = 62, .Ink = ink::Own}).Stretch({32, 0});

    // The chosen one looks like the others, within the pickers' ring.
    button.Selected = widgets::AddSlab(root, Surface::Inset, shape).Stretch().Hidden();
    button.SelectedText = widgets::Label(button.Selected->Face(), "", {.Size = 62, .Ink = ink::Own}).Stretch({32, 0});
    // The ring reaches 4 units past the slab, and its radius grows by the same 4, from 52 to 56,
    // so the corners stay parallel. As a child of Selected it shows and hides with it.
    widgets::SelectionRing(*button.Selected, shape.Radius + 4, 76).Stretch(-4);
    return button;
}

void BuildLanguagePopup(ui::Node& root, LanguagePopupViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::Language_Heading);
    refs.ButtonContainer = ui::Grid(body, {.Columns = 2, .Cell = {504, 176}, .Gap = {space::Snug, space::Snug}});
    // Stores the function itself, not a finished button; each call adds a new one to the given
    // parent.
    refs.LanguageButtonPrefab = MakeLanguageButton;
    refs.SaveButton = widgets::Button(body, "Save", Key::Common_Save);
}

const ViewTemplate<LanguagePopupView> Registration{Views::LanguagePopupView, BuildLanguagePopup};

} // namespace
} // namespace velkit
