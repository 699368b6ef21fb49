#pragma once

#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets/PlayButtonStreakBase.h"

namespace velkit {

/// The model of both streak explanations. They may also be opened with none.
struct ZapStreakViewData {
    /// Drawn over the view while it is open.
    Ref<PlayButtonStreakBase> StreakBase;
};

/// A view that explains the streak, and lifts the home page's badge over itself meanwhile.
template <class Base> class StreakExplanation : public Base {
public:
    void Show(const std::any& model = {}) override {
        Base::Show(model);
        const auto* data = std::any_cast<ZapStreakViewData>(&model);
        _streakBase = data ? data->StreakBase : nullptr;
        if (_streakBase) {
            _streakBase->SetStreakProgressIconsOverTop();
        }
    }

    void Hide() override {
        Base::Hide();
        if (_streakBase) {
            _streakBase->SetStreakProgressIconsToNormal();
        }
    }

private:
    Ref<PlayButtonStreakBase> _streakBase;
};

struct StreakInfoViewRefs : BasePopUpViewRefs {
    Ref<BaseButton> StartButton;
    Ref<AdaptiveText> ProgressInfoText;
    // For each tier: the wins it takes, the zaps it brings, and the frame that marks it as held.
    std::vector<Ref<AdaptiveText>> StreakTexts;
    std::vector<Ref<AdaptiveText>> ZapCounts;
    std::vector<Ref<Node>> Selections;
};

/// The popup that shows the streak's tiers.
class StreakInfoView : public StreakExplanation<BasePopUpView<StreakInfoViewRefs>> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;
    void InitializeTexts() override;
};

struct ZapStreakViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Button> CloseButton;
    Ref<AdaptiveText> DescriptionText;
    std::vector<Ref<AdaptiveText>> StreakNumTexts;
};

/// The same over the whole screen.
class ZapStreakView : public StreakExplanation<BaseFullScreenView<ZapStreakViewRefs>> {
private:
    void InitializeButtons() override;
    void InitializeTexts() override;
};

} // namespace velkit
