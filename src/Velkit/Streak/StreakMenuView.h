#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"

namespace velkit {

/// Writes the streak's count, in two digits at most, on a label whenever that is shown.
class StreakMenuView : public Component {
public:
    explicit StreakMenuView(AdaptiveText& digits) : _digits(digits) {}

    void Show(int streakCount) { _digits->SetText(std::to_string(std::min(streakCount, 99))); }

private:
    void OnEnable() override;

    Ref<AdaptiveText> _digits;
};

} // namespace velkit
