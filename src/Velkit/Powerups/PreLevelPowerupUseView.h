#pragma once

#include "Velkit/Powerups/BasePowerup.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "Velkit/UI/Widgets/Indicators.h"

namespace velkit {

/// One slot of the pre-level popup.
class PreLevelPowerupUseView : public Component {
public:
    /// Its button is named after the power-up.
    static PreLevelPowerupUseView& Create(Node& parent, BasePowerup& powerup);

    BasePowerup& Powerup() const { return *_powerup; }
    bool IsSelected() const { return _isSelected; }

    /// `onChosen` runs whenever a tap or a purchase has changed the selection.
    void Initialize(Action onChosen);
    /// Shows it unselected.
    void Reset();

private:
    void UpdateState(bool isSelected);
    void OnSelectButtonClicked();

    Ref<BasePowerup> _powerup;
    Ref<ui::Node> _container;
    Ref<BaseButton> _button;
    Ref<Node> _lockedState;
    Ref<Node> _unlockedState;
    Ref<Node> _selectedState;
    Ref<Badge> _coinState;
    Ref<Node> _rvDrivenState;
    Ref<Badge> _inventoryState;
    Ref<AdaptiveText> _unlockLevelText;
    Action _onChosen;
    bool _isSelected = false;
};

} // namespace velkit
