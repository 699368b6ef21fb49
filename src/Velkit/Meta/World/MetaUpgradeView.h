#pragma once

#include "Velkit/Meta/World/IMetaUpgradeView.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Panel.h"

namespace velkit {

class ICurrencySystem;
class IMetaSystem;
class IMetaUpgrade;
class IMetaWorldView;

struct MetaUpgradeViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Node> Header;
    Ref<ui::Node> Footer;
    /// The world's name on its banner.
    Ref<ui::Node> MetaBanner;
    Ref<ui::Panel> FillBar;
    /// How much of the currency in hand at the opening is left.
    Ref<ui::Panel> UpgradeButtonFill;
    Ref<AdaptiveText> ProgressText;
    Ref<AdaptiveText> MetaName;
    Ref<AdaptiveText> MetaCurrencyText;
    /// Held down, it pours the currency in.
    Ref<BaseButton> UpgradeButton;
    Ref<BaseButton> CloseButton;
    Ref<ParticleSystem> ConfettiParticles;
    Ref<ParticleSystem> WorldParticles;
    Ref<ParticleSystem> WorldCompleteParticles;
    /// The banner of a built world, with the triggers "In" and "Out".
    Ref<Animator> WorldCompleteAnimator;
};

/// Over the home page's world: the player holds the button and the meta currency flows into the world. It closes
/// itself once there is nothing left to spend. Its model is the home page's `IMetaWorldView`.
class MetaUpgradeView : public BaseFullScreenView<MetaUpgradeViewRefs>, public IMetaUpgradeView {
public:
    static constexpr std::string_view WorldCompleteBannerInKey = "In";
    static constexpr std::string_view WorldCompleteBannerOutKey = "Out";

    void Show(const std::any& model) override;

    void OnButtonPress();
    void OnButtonRelease();
    void MoveIn();
    void MoveOut();
    /// Shows or hides the close button, which no flow of the game shows.
    void ShowCloseButton(bool state);

    void PlayConfetti(Vec3 position) override;
    void PlayWorldCompleteParticles() override;
    void UnlockNextWorld() override;
    void SetMetaProgress(float progress) override;
    void SetMetaName(const std::string& name) override;
    void SetCloseButtonState(bool state) override;
    void EnableMetaUpdate() override;

    bool IsHolding() const { return _isHolding; }
    bool CanUpgrade() const { return _canUpgrade; }

private:
    void Initialize() override;
    void RegisterEvents() override;
    void InitializeButtons() override;
    void AnimateIn() override {}
    void StartHolding();
    void ShowBalance();
    Routine Hold();
    Routine Closing();
    Routine CloseByButton();
    Routine Unlock();

    Ref<IMetaWorldView> _metaViewHandler;
    float _defaultButtonHeight = 0;
    float _defaultHeaderHeight = 0;
    bool _isHolding = false;
    bool _canUpgrade = false;
    bool _isUpdateButtonReleased = true;
    bool _isClosing = false;
    bool _isUnlocking = false;
    int _upgradeButtonTotalAmount = 0;
    Ref<IMetaUpgrade> _metaUpgradeSystem;
    Ref<ICurrencySystem> _currencySystem;
    Ref<IMetaSystem> _metaSystem;
    RoutineHandle _hold;
    Scope _moves;
};

} // namespace velkit
