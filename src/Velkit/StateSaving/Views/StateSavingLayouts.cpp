/*
 * Builds the node trees of the three cloud save popups and hands their buttons to the views
 * through the refs. The templates at the end pair each view's identifier with its builder and
 * options. Wiring the taps is left to the view classes.
 */
#include "Velkit/StateSaving/Views/DeleteStatePopupView.h"
#include "Velkit/StateSaving/Views/DeleteSuccessfullyPopupView.h"
#include "Velkit/StateSaving/Views/SyncStateView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr float PictureSize = 440;

// The frame has no close button, which leaves the sync button as the one control built here. The
// sorting order keeps the popup above views that open later.
void BuildSyncState(ui::Node& root, SyncStateViewRefs& refs) {
    root.SetSortingOrder(CloudSavePopupSortingOrder);
    auto& body = widgets::PopupFrame(root, refs, Key::SyncStateView_Heading, {.Close = false});
    auto& panel = widgets::Inset(body);
    widgets::Showcase(panel, "account/cloud_restore", PictureSize);
    widgets::Paragraph(panel, Key::SyncStateView_Desc);
    refs.SyncButton = widgets::Button(body, "Sync", Key::SyncStateView_Button);
}

// `PopupFrame` has to run first, because it fills the `refs.Overlay` that the tap area is laid on.
// That area lets a tap outside the popup cancel, as the return button does.
void BuildDeleteState(ui::Node& root, DeleteStatePopupViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::DeleteAccount_Header, {.Color = UIColor::Red});
    refs.TapOverlay = widgets::TapArea(*refs.Overlay, "Overlay");
    auto& panel = widgets::Inset(body);
    widgets::Picture(panel, "account/bin", PictureSize);
    widgets::Paragraph(panel, Key::DeleteAcount_Message);
    auto& choices = ui::Row(body, {space::Snug});
    const widgets::ButtonOptions half{.Size = widgets::buttonsize::Half};
    refs.DeleteButton = widgets::Button(choices, "Delete", Key::Common_Delete, UIColor::Grey, half);
    refs.ReturnButton = widgets::Button(choices, "Return", Key::Common_Cancel, UIColor::Green, half);
}

// Closing is not offered, because the data is already gone by the time this shows; the restart
// button is the way on.
void BuildDeleteSuccessfully(ui::Node& root, DeleteSuccessfullyPopupViewRefs& refs) {
    root.SetSortingOrder(CloudSavePopupSortingOrder);
    auto& body = widgets::PopupFrame(root, refs, Key::DeleteAccountSuccess_Header, {.Close = false});
    auto& panel = widgets::Inset(body);
    widgets::Showcase(panel, "account/clean_slate", PictureSize);
    widgets::Paragraph(panel, Key::DeleteAccountSuccess_Message);
    refs.RestartButton = widgets::Button(body, "Restart", Key::Common_Restart);
}

// The game cannot go on behind these two, so a level that ends beneath them must not cover or close them.
const ViewTemplate<SyncStateView> Sync{Views::SyncStatePopupView, BuildSyncState, {.CloseExplicitly = true}};
const ViewTemplate<DeleteSuccessfullyPopupView> Deleted{
    Views::DeleteSuccessfullyPopupView, BuildDeleteSuccessfully, {.CloseExplicitly = true}};

// Takes neither `CloseExplicitly` nor the raised sorting order: until the player confirms, nothing
// has been deleted and the game can go on behind it.
const ViewTemplate<DeleteStatePopupView> Delete{Views::DeleteStatePopupView, BuildDeleteState};

} // namespace
} // namespace velkit
