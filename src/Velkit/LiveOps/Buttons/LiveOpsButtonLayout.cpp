/*
 * Builds one home button as two faces under a single root, and hands the nodes that change at run
 * time back through the caller's `BaseLiveOpsButtonRefs`. Each helper fills its own share of those
 * references, and the open button is built as part of the unlocked face. Which face is seen is not
 * decided here.
 */
#include "Velkit/LiveOps/Buttons/LiveOpsButtonLayout.h"

#include "Velkit/UI/Widgets.h"
#include "Velkit/UI/Widgets/SideButton.h"

namespace velkit {

namespace {

void BuildLockedFace(ui::Node& root, BaseLiveOpsButtonRefs& refs) {
    BaseButton& face = widgets::SideButtonFace(root, Surface::Locked);
    refs.LockedStateButton = face;
    refs.LockedImg = ui::AddImage(face.Face(), {}, {.Tint = {1, 1, 1, 0.55f}, .Greyscale = true}).Size(148).At(0, 6);
    widgets::Picture(face.Face(), "common/lock", 84).At(Anchor::TopRight, {8, 8});
    refs.UnlockingLevelText = widgets::SideButtonPill(face, Key::Common_Lvl);
}

void BuildOpenButton(BaseButton& face, BaseLiveOpsButtonRefs& refs) {
    auto& open =
        ui::Box(face, "Open").Size(widgets::SideButtonPillSize.x - 16, 84).At(Anchor::Bottom, {0, -48}).Blocking();
    auto& slab = widgets::AddSlab(open, UIColor::Green, {.Radius = 30, .Lip = 10}).Stretch();
    refs.OpenBtn = open;
    refs.OpenButtonText =
        widgets::FaceLabel(slab.Face(), Key::Common_Claim, UIColor::Green, 48).Stretch({12, 0, 12, 0});
    refs.OpenBtnPressed = open.Add<ButtonPressed>(widgets::AddButtonStates(open, slab, slab.Face(), 8));
}

void BuildUnlockedFace(ui::Node& root, BaseLiveOpsButtonRefs& refs) {
    BaseButton& face = widgets::SideButtonFace(root, Surface::Card);
    refs.UnlockStateButton = face;
    refs.BgImg = ui::AddPanel(face.Face(), {.Radius = ui::FullyRound}).Stretch(10);
    auto& track = ui::AddImage(face.Face(), "liveops/ring", {.Tint = Color::Hex(0x232A4D, 0.4f)}).Stretch(6);
    refs.ProgressObj = track;
    // A child of the track, so hiding or moving `ProgressObj` takes the fill along.
    refs.FillBar = ui::AddImage(track, "liveops/ring_fill", {.Fill = ui::FillFrom::Clockwise}).Stretch();
    refs.Art = ui::Box(face.Face(), "Art").Size(176).At(0, 6);

    refs.TimerText = widgets::SideButtonPill(face, "");
    // The pill helper hands back its label, so the panel is looked up from there; `TimerText` must
    // be set first.
    refs.TimerBar = ui::NearestNode<ui::Panel>(*refs.TimerText);
    BuildOpenButton(face, refs);

    Badge& badge = widgets::AlertBadge(face, "0");
    // The count and the exclamation mark sit on this one badge, so hiding `InventoryGroup` hides
    // both.
    refs.InventoryGroup = badge;
    refs.NotificationText = badge.Label;
    refs.Exclamation = widgets::Icon(badge.Face(), "icons/exclamation", 52, Role::OnFace).At(0, 0);
}

} // namespace

void widgets::LiveOpsButton(ui::Node& root, BaseLiveOpsButtonRefs& refs) {
    // Starts hidden, so a new button stays out of sight until other code shows it.
    refs.ButtonObj = root.Size(SideButtonSize).Hidden();
    BuildLockedFace(root, refs);
    BuildUnlockedFace(root, refs);
}

} // namespace velkit
