#pragma once

#include "Velkit/LiveOps/Buttons/BaseLiveOpsAnimationButton.h"
#include "Velkit/SeasonalTheme/ISeasonalThemeState.h"

namespace velkit {

/// The pass on the home page. It shows the season's collectable, and counts the tiers that wait to be claimed.
class BattlePassButton : public BaseLiveOpsAnimationButton, public ISeasonalThemeState {
public:
    /// Adds the collectable, and its copy that flies in after a win.
    static void Decorate(BattlePassButton& button);

    using BaseLiveOpsAnimationButton::Show;
    void Show(LoadHomeContextType context) override;
    void Hide() override;
    void ApplyTheme(ThemeType theme) override;
    void ApplySeasonalTheme(const SeasonalThemeData&) override { ShowCollectable(); }

private:
    int NotificationCount() const override;
    bool CanShowOpenState() const override { return NotificationCount() > 0; }
    bool CanShowButton() const override { return _LiveOpsSystem->IsInProgress() || _LiveOpsSystem->IsUnavailable(); }
    std::string LiveOpsName() const override { return Localized(Key::BattlePass_Name); }
    float GetProgress(bool isCurrentProgress) const override;
    void OnUnlockedButtonClick() override;
    void ShowCollectable();

    Ref<ui::Image> _collectable;
    Ref<ui::Image> _flyingCollectable;
};

} // namespace velkit
