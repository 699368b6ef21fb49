/*
 * Builds and runs one slot, which shows a power-up as locked, in stock or open to purchase, and as
 * selected or not. Create builds the nodes of every state once, and UpdateState then only restyles
 * them and switches them on and off from what the power-up reports. A tap goes to the power-up,
 * which answers through a callback with the new selection. Initialize has to come before the first
 * tap, and Reset before the first showing.
 */
#include "Velkit/Powerups/PreLevelPowerupUseView.h"

#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float SlotSize = 272;

} // namespace

PreLevelPowerupUseView& PreLevelPowerupUseView::Create(Node& parent, BasePowerup& powerup) {
    const std::string name = NameOf(powerup.PowerupType());
    auto& container = ui::Box(parent, name + "Slot").Size(SlotSize);
    auto& slot = container.Add<PreLevelPowerupUseView>();
    slot._powerup = powerup;
    slot._container = container;
    slot._button = widgets::IconButton(container, name, powerup.Settings().PowerupSprite, Surface::Inset, SlotSize);

    auto& locked = ui::Box(container, "Locked").Stretch();
    widgets::Icon(locked, "icons/lock", 104).At(0, 40);
    slot._unlockLevelText = widgets::Caption(locked, "").Size(SlotSize - 32, 64).At(0, -64);
    slot._lockedState = locked;

    auto& unlocked = ui::Box(container, "Unlocked").Stretch();
    const Vec2 corner{-20, -16};
    slot._unlockedState = unlocked;
    // The stock badge and the plus share this corner, which works because UpdateState never shows
    // both.
    slot._inventoryState = widgets::TextBadge(unlocked, "").At(Anchor::TopRight, corner, Anchor::Center);
    slot._rvDrivenState = widgets::GlyphBadge(unlocked, "icons/plus").At(Anchor::TopRight, corner, Anchor::Center);
    slot._selectedState =
        widgets::Picture(unlocked, "common/tick", 108).At(Anchor::BottomRight, {-20, 28}, Anchor::Center);
    slot._coinState = widgets::TextBadge(unlocked, "", UIColor::Green, 80).At(Anchor::Bottom, {0, 0}, Anchor::Center);
    // The coin takes the label's index among the siblings, and so stands before the price.
    widgets::Picture(*slot._coinState, "common/coin", 60).SetSiblingIndex(slot._coinState->Label->SiblingIndex());
    return slot;
}

void PreLevelPowerupUseView::Initialize(Action onChosen) {
    _onChosen = std::move(onChosen);
    _button->OnClick.Subscribe(*this, [this] { OnSelectButtonClicked(); });
}

void PreLevelPowerupUseView::Reset() {
    // The power-up is reset first, because UpdateState reads its state.
    _powerup->Reset();
    UpdateState(false);
}

void PreLevelPowerupUseView::UpdateState(bool isSelected) {
    const PowerupSettings& settings = _powerup->Settings();
    const bool isUnlocked = _powerup->IsUnlocked();
    const bool hasStock = _powerup->IsInInventory();
    _isSelected = isSelected;

    // Selected wins over unlocked, and unlocked over locked.
    _button->SetLook(isSelected ? SlabLook(UIColor::Green) : isUnlocked ? Surface::Inset : Surface::Locked);
    _button->SetInteractable(isUnlocked);
    _button->Icon->SetActive(isUnlocked);
    _lockedState->SetActive(!isUnlocked);
    _unlockLevelText->SetText(Key::Game_PreLevelPowerup_UnlockLevel, {settings.UnlockLevel});
    _unlockedState->SetActive(isUnlocked);
    _selectedState->SetActive(isSelected);
    // With stock the slot shows the count. Without, it shows a plus if the purchase popup may
    // open, or else the price: no stock, popup off and a cost of 900 give a coin badge reading
    // 900.
    _inventoryState->SetActive(hasStock);
    _inventoryState->Label->SetText(std::to_string(_powerup->Count()));
    _rvDrivenState->SetActive(!hasStock && settings.CanShowPurchasePopup);
    _coinState->SetActive(!hasStock && !settings.CanShowPurchasePopup);
    _coinState->Label->SetText(std::to_string(settings.Cost));
}

void PreLevelPowerupUseView::OnSelectButtonClicked() {
    tween::Sequence(*this)
        .Append(tween::Scale(_container, 0.85f, 0.1f))
        .Append(tween::Scale(_container, 1, 0.2f).Ease(Ease::OutBack));
    _powerup->OnPowerupClicked(Bind(*this, [this](bool isSelected) { UpdateState(isSelected); }), _onChosen);
}

} // namespace velkit
