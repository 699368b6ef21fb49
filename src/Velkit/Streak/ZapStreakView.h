#pragma once

#include "Velkit/Streak/StreakExplanation.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

struct ZapStreakViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Button> CloseButton;
    Ref<AdaptiveText> DescriptionText;
    std::vector<Ref<AdaptiveText>> StreakNumTexts;
};

/// The streak's tiers explained over the whole screen, as the popup of StreakInfoView does over home.
class ZapStreakView : public StreakExplanation<BaseFullScreenView<ZapStreakViewRefs>> {
private:
    void InitializeButtons() override;
    void InitializeTexts() override;
};

} // namespace velkit
