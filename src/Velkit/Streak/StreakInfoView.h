#pragma once

#include "Velkit/Streak/StreakExplanation.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct StreakInfoViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> StartButton;
    Ref<AdaptiveText> ProgressInfoText;
    // For each tier: the wins it takes, the zaps it brings, and the frame that marks it as held.
    std::vector<Ref<AdaptiveText>> StreakTexts;
    std::vector<Ref<AdaptiveText>> ZapCounts;
    std::vector<Ref<Node>> Selections;
};

/// The popup that shows the streak's tiers, from the streak badge of home.
class StreakInfoView : public StreakExplanation<BasePopUpView<StreakInfoViewRefs>> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;
    void InitializeTexts() override;
};

} // namespace velkit
