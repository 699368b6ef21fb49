#pragma once

#include "Velkit/UI/Widgets/PlayButtonStreakBase.h"

namespace velkit {

/// The model of both streak explanations, the popup and the full screen. They may also be opened with none.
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

namespace widgets {

/// What both explanations show of each tier.
int StreakTierCount();
ui::Image& StreakMedal(Node& parent, int tier, float size);

} // namespace widgets

} // namespace velkit
