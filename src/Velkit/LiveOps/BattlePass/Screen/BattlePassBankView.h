/*
 * Declares the bonus bank's card and the narrow interface through which it asks its screen for a
 * floater. Create comes first, as its builder fills Refs; Initialize then supplies the access
 * system, which the card only reads, and the screen. After that Show can be called whenever the
 * state changes.
 */
#pragma once

#include "Velkit/Floater/FloaterView.h"
#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// The pass's screen, as the bank's card sees it.
class IBattlePassBank {
public:
    virtual ~IBattlePassBank() = default;

    virtual void ShowFloater(const TextData& text, Node& source, FloaterNotchPosition floaterNotchPosition) = 0;
};

struct BattlePassBankViewRefs {
    Ref<ui::Button> Button;
    Ref<Slab> Bg;
    Ref<ui::Graphic> BgGlow;
    Ref<ui::Node> BankIcon;
    Ref<ParticleSystem> SplashParticle;
    Ref<Animator> Lock;
    Ref<AdaptiveText> Description;
    Ref<ProgressBar> Progress;
};

/// The card of the bonus bank, under the last tier.
class BattlePassBankView : public ui::ListCell {
public:
    static BattlePassBankView& Create(Node& parent);

    void Initialize(const BattlePassAccessSystem& battlePassAccessSystem, Ref<IBattlePassBank> battlePassBank);
    void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs);
    // `delay`, in seconds, holds back only the count from the previous balance; the lock, the text
    // and the bar's starting value change at once.
    void Show(bool updateWithAnimation, float delay);
    void UnlockBank(float delay);
    void OnClick();
    /// For the coins of one step, from wherever the caller starts them.
    CurrencyAnimationData GetCurrencyAnimationData() const;

    BattlePassBankViewRefs Refs;

private:
    // The texts of one bank state, chosen together so that the card and its floater agree.
    struct BankTextPair {
        LocalizedTextKeys DescriptionText;
        LocalizedTextKeys FloaterText;
    };

    void OnDisable() override;
    BankTextPair Texts() const;

    Ref<const BattlePassAccessSystem> _access;
    Ref<IBattlePassBank> _battlePassBank;
    // Owner of the card's tweens and delayed calls, whose callbacks capture `this`.
    Scope _motion;
};

} // namespace velkit
