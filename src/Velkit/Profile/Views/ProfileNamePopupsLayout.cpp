/*
 * Builds the two popups that ask for a name, one with a portrait and a random name button, the
 * other with a price and a coin counter. Both take their field from ProfileNameField::Create and
 * leave linking it to the save button to the views.
 */
#include "Velkit/Profile/Views/ProfileNameChangePopupView.h"
#include "Velkit/Profile/Views/ProfileUnlockPopupView.h"

namespace velkit {
namespace {

void BuildProfileUnlockPopup(ui::Node& root, ProfileUnlockPopupViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::ProfileEditView_Heading, {.Gap = space::Snug});
    auto& stage = ui::Box(body).Size(440);
    widgets::Glow(stage, 640);
    refs.Portrait = widgets::Portrait(stage, 380);
    widgets::Sparkles(stage, 560);
    widgets::Paragraph(body, Key::ProfileUnlockPopUp_Description);

    refs.NameField = ProfileNameField::Create(body);
    // Needs the field to exist already, as it is added to the field's row. Its size of 184 matches
    // the height of the name's plate.
    refs.RandomNameButton = widgets::IconButton(refs.NameField->Row(), "Random", "icons/dice", UIColor::Purple, 184);
    auto& ok = widgets::Button(body, "Save", Key::Common_Okay);
    refs.OkButton = ok.Add<ProfileSaveButton>(ok, UIColor::Grey);
}

void BuildProfileNameChangePopup(ui::Node& root, ProfileNameChangePopupViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::ProfileNameChangePopUp_Heading, {.Gap = space::Roomy});
    widgets::Paragraph(body, Key::ProfileNameChangePopUp_Description);
    refs.NameField = ProfileNameField::Create(body);
    auto& save = widgets::PriceButton(body, "Save", Key::Common_Save);
    // The rename popup uses ProfileNameSaveButton on a price button, where the unlock popup has a
    // plain ProfileSaveButton.
    refs.SaveButton = save.Add<ProfileNameSaveButton>(save, UIColor::Grey);

    // Hangs from the root rather than the body, so it is not part of the popup's column. The
    // spacer pushes the counter to the far end.
    auto& bar = widgets::TopBar(root);
    ui::Spacer(bar);
    refs.CurrencyView = widgets::CurrencyCounter(bar);
}

const ViewTemplate<ProfileUnlockPopupView> UnlockRegistration{Views::ProfileUnlockPopupView, BuildProfileUnlockPopup};
const ViewTemplate<ProfileNameChangePopupView> ChangeRegistration{Views::ProfileNameChangePopupView,
                                                                  BuildProfileNameChangePopup};

} // namespace
} // namespace velkit
