/*
 * Builds the card with the bar towards the next mechanic. The locked look and the unlocked look
 * lie on the same card, and the view switches between them through the refs.
 */
#include "Velkit/Kit.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildMechanicProgress(ui::Node& root, MechanicUnlockProgressView& view) {
    MechanicUnlockProgressViewRefs& refs = view.Refs;
    root.Size(1080, 280);
    auto& card = widgets::AddSlab(root, Surface::Card).Stretch();
    refs.Container = card;

    auto& locked = ui::Column(card, {.Gap = 16}).Wide(700).At(ui::Anchor::Center, {-134, 12});
    widgets::Label(locked, Key::MechanicUnlockView_Heading2, {.Size = 60}).FillWidth();
    auto& bar = widgets::Progress(locked, {700, 88});
    refs.FillBar = bar.Fill;
    refs.ProgressText = bar.Label;

    // Both looks exist from the start; `ResetVisuals` shrinks this one to nothing and makes it
    // transparent until the mechanic opens.
    auto& unlocked = ui::Column(card, {}).Wide(600).At(ui::Anchor::Center, {170, 8});
    widgets::Label(unlocked, Key::MechanicUnlockView_Heading, {.Size = 56, .Ink = ink::Quiet}).FillWidth();
    widgets::Label(unlocked, Key::Common_Unlocked, {.Size = 96}).FillWidth();
    refs.MechanicUnlockContainer = unlocked;

    auto& picture = widgets::Picture(card, "mechanics/twin", 216).At(ui::Anchor::Center);
    refs.MechanicImage = picture;
    // The sparkles and the lock are children of the picture, so they travel with it when it
    // slides.
    refs.MechanicUnlockVFX = widgets::Sparkles(picture, 340);
    auto& lock =
        widgets::Picture(picture, "common/lock", 104).At(ui::Anchor::BottomRight, {-16, 24}, ui::Anchor::Center);
    // The picture itself is not listed, because it stays visible in both looks.
    refs.LockedStateVisuals = {locked, lock};

    root.SetActive(false);
}

} // namespace

MechanicUnlockProgressView& widgets::MechanicProgress(Node& parent) {
    return Instantiate<MechanicUnlockProgressView, ui::Node>(parent, "MechanicProgress", BuildMechanicProgress);
}

} // namespace velkit
