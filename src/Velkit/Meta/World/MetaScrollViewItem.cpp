/*
 * Builds one row of the world list and fills it with a world's state. Create lays out the nodes
 * once and keeps the parts in the item's refs; SetData then rewrites whatever depends on the
 * world, so the same cell can show another one later. Taps are heard only between OnEnable and
 * OnDisable. A tap on an open world goes to the listener with the row's index, while a tap on a
 * locked one stays here and shakes the padlock.
 */
#include "Velkit/Meta/World/MetaScrollViewItem.h"

#include "Velkit/Meta/World/WorldTexts.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace velkit {
namespace {

constexpr float CardWidth = 1180;
constexpr float CardHeight = 840;

} // namespace

MetaScrollViewItem& MetaScrollViewItem::Create(Node& parent) {
    return Instantiate<MetaScrollViewItem, ui::Node>(parent, "World", [](ui::Node& root, MetaScrollViewItem& item) {
        root.Size(CardWidth, MetaScrollViewItem::Height);
        // The card sits 40 below the row's middle, which leaves room above it for the banner,
        // whose centre lies near the card's top edge.
        Slab& card = widgets::AddSlab(root, Surface::Card, {.Radius = 72, .Lip = 18});
        card.Size(CardWidth, CardHeight).At(0, -40);
        item.MetaWorldImage = ui::AddImage(card.Face(), "worlds/meadow").Size(960, 600).At(0, 70);

        auto& banner = ui::AddPanel(card.Face(), {.Radius = ui::FullyRound})
                           .Size(820, 150)
                           .At(Anchor::Top, {0, 10}, Anchor::Center);
        item.MetaBannerImage = banner;
        item.MetaWorldNameText = widgets::OutlinedLabel(banner, "", textsize::Button);
        item.MetaWorldNameText->Stretch({40, 0, 40, 0});

        auto& track = widgets::Plate(card.Face(), Role::Inset).Size(760, 84).At(Anchor::Bottom, {0, 90});
        item.MetaProgress = ui::AddPanel(track, {.Tint = Color::Hex(0x22B357), .Radius = ui::FullyRound}).Stretch(8);
        item.MetaProgressText = widgets::Label(track, "0%", {.Size = textsize::Caption});
        item.MetaProgressText->Stretch();

        // The tick and the hammer share this place, since SetData shows at most one of them and
        // neither on a locked world.
        const Vec2 badgePlace{-440, 90};
        item.TickIcon =
            widgets::GlyphBadge(card.Face(), "icons/tick", UIColor::Green, 140).At(Anchor::Bottom, badgePlace);
        item.ProgressIcon =
            widgets::GlyphBadge(card.Face(), "icons/hammer", UIColor::Blue, 140).At(Anchor::Bottom, badgePlace);
        auto& lock = ui::Box(card.Face(), "Lock").Size(300).At(0, 70);
        widgets::Picture(lock, "common/lock", 280);
        item.LockTransform = lock;
        item.LockIcon = lock;

        item.MetaWorldButton = ui::AddButton(root, "Open").Stretch();
    });
}

void MetaScrollViewItem::OnEnable() {
    // The old subscription goes first, so one tap can't run the handler twice.
    _pressed.Reset();
    MetaWorldButton->OnClick.Subscribe(_pressed, [this] { OnMetaWorldButtonPressed(); });
}

// Drops the listener as well as the tap. OnEnable does not bring it back, so SetData must run
// again before a tap can open a world.
void MetaScrollViewItem::OnDisable() {
    _lockPunchTween.Kill();
    _pressed.Reset();
    _listener = nullptr;
}

void MetaScrollViewItem::SetData(const ScrollerData& data) {
    _listener = data.Listener;
    _index = data.Index;
    _metaWorldData = data.MetaWorldData;
    // Both values count from zero. With CompletedMetas at 2, rows 0 and 1 are built, row 2 follows
    // MetaProgress, and row 3 onwards is locked.
    _isLocked = data.CompletedMetas < data.Index;
    const bool isInProgress = data.Index == data.CompletedMetas && data.MetaProgress < 1;
    // The row's progress is that of the world in progress; a world before it is built whatever that says.
    const bool isComplete =
        data.Index < data.CompletedMetas || (data.Index == data.CompletedMetas && data.MetaProgress >= 1);

    MetaWorldImage->SetSprite(_metaWorldData.MetaWorldSprite);
    MetaWorldImage->SetGreyscale(_isLocked);
    MetaBannerImage->SetTint(_isLocked ? Color::Hex(0xA9B1D6) : _metaWorldData.BannerColor);
    MetaWorldNameText->SetText(NumberedWorldName(_index, _metaWorldData));
    LockIcon->SetActive(_isLocked);
    ProgressIcon->SetActive(isInProgress);
    TickIcon->SetActive(isComplete && !isInProgress);
    SetupCurrentState(data.Index < data.CompletedMetas ? 1 : data.Index == data.CompletedMetas ? data.MetaProgress : 0);
    GetNode().SetName(fmt::format("World{}", _index + 1));
}

void MetaScrollViewItem::SetupCurrentState(float progress) {
    MetaProgress->SetFillAmount(Clamp01(progress));
    // A progress of 0.456 fills 45.6% of the bar and reads "46%".
    MetaProgressText->SetText(fmt::format("{:.0f}%", progress * 100));
}

void MetaScrollViewItem::RefreshItem() {
    LockTransform->SetLocalEuler(Vec3(0));
}

void MetaScrollViewItem::OnMetaWorldButtonPressed() {
    if (!_isLocked) {
        // The listener is null until SetData and again after OnDisable.
        if (_listener) {
            _listener->OnMetaWorldPressed(_index);
        }
        return;
    }
    // The running shake is ended and the padlock set upright first; otherwise quick taps would
    // start each punch from a tilted angle.
    _lockPunchTween.Kill();
    LockTransform->SetLocalEuler(Vec3(0));
    _lockPunchTween = tween::PunchRotation(LockTransform, AnimationConfig.LockPunch, AnimationConfig.LockPunchDuration,
                                           AnimationConfig.LockPunchVibrato, AnimationConfig.LockPunchElasticity);
    PlayButtonImpact();
}

} // namespace velkit
