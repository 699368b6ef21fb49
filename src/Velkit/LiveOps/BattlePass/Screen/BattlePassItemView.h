#pragma once

#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/LiveOps/BattlePass/Screen/ProgressReplay.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/particles/ParticleSystem.h"

namespace velkit {

struct BattlePassItemViewRefs {
    /// The whole item; a tap on it explains the pass.
    Ref<ui::Button> InfoButton;
    Ref<ui::Image> Collectable;
    Ref<ui::Graphic> ProgressBg;
    Ref<ui::FilledGraphic> FillBar;
    Ref<AdaptiveText> ProgressText;
    /// At the bar's end. It shows one of the two faces below.
    Ref<ui::Node> Face;
    Ref<Slab> TierRewardView;
    Ref<AdaptiveText> TierNumberText;
    Ref<RewardCell> BankRewardView;
    Ref<ParticleSystem> Particle;
};

/// The header's bar, from the season's collectable to what it earns next: a tier, or coins for the bank.
class BattlePassItemView : public Component {
public:
    static BattlePassItemView& Create(Node& parent);

    void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs);
    /// Replays the points won since the last visit. Answers the seconds until that is over.
    float Show(const BattlePassAccessSystem& access);

    BattlePassItemViewRefs Refs;

private:
    void SetStep(const ProgressStep& step);
    void PlayStep(const ProgressStep& step);
    void Boop();

    Scope _motion;
};

} // namespace velkit
